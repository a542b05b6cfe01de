// The timed match: an invitation, a short window to pay the fee, some minutes to raise the venue's profit,
// and a reward by how much it grew. A reward is paid once. Nothing of a running match is saved.
#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/math/math.h"
#include "framework/framework_component.h"

namespace fh {

enum class MatchState { Interval, Show, Matching, Reward };

struct MatchOffer {
  double minuteProfit = 0;
  double reward = 0;  // what `rewardRank` pays at today's minute profit
  int rewardRank = 0;
  double fee = 0;
};

class MatchMgrComponent : public FrameworkComponent {
 public:
  static constexpr int FIRST_INTERVAL = 180;
  static constexpr int SHOW_TIME = 120;

  // The window stays open for as long as this fee form does.
  std::optional<int> matchFormSerialId;

  MatchState State() const { return _state; }
  // Begins the cycle anew from any state. A running match is dropped without refund.
  void StartMatch();

  // The terms of entry. Growth is measured from this moment.
  MatchOffer MakeOffer();
  // False, with nothing taken, when the window has closed or the gold is short.
  bool Enter(const MatchOffer& offer);
  // Ends a finished match and pays `reward` with the card's bonus; does nothing in any other state.
  void PayReward(int rank, double reward, Vec3 from);

  // From 1, the best, to 4. Double income never helps it.
  int GetCurrentRank() const;
  double GetRewardCoin(int rank) const;
  std::string GetRankText(int rank) const;
  double GetLeftShowSeconds() const;
  double GetLeftMatchingSeconds() const;

 private:
  static constexpr double kNoStartProfit = std::numeric_limits<double>::max();

  void SetState(MatchState state);
  void SetShowState();
  void OpenEntryWindow();
  void LoopSetIntervalState();
  void SetIntervalState();
  void SetMatchingState();

  int MATCH_TIME = 300;
  int INTERVAL_TIME = 480;
  MatchState _state = MatchState::Interval;
  double _showTime = 0;
  double _matchStartTime = 0;
  double matchStartMinuteProfit = kNoStartProfit;
};

}  // namespace fh
