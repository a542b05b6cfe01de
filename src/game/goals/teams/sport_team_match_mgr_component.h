// The teams' schedule: one cup a day, played by each hired team in turn, and the end of their trainings. A
// match counts for the cup in which it began, so the next day's cup waits for it.
#pragma once

#include <optional>

#include "framework/framework_component.h"
#include "game/goals/teams/abilities.h"

namespace fh {

struct DRTeamFeature;
struct SportTeamSetting;

// No cup; waiting for the next match; ready for it; over for the player.
enum class SportTeamMatchStage { Close, CD, Match, MatchFinished };

// The line-up of one match, which decides it.
struct CupMatch {
  Abilities own{};  // with the feature's boosts
  Abilities enemy{};
  int enemySlot = 0;
  int maxAbility = 0;  // the score of a full bar
  const DRTeamFeature* feature = nullptr;

  // A tie is a win.
  bool IsWin() const { return Total(own) >= Total(enemy); }
};

class SportTeamMatchMgrComponent : public FrameworkComponent {
 public:
  static constexpr double kRestSeconds = 180;
  static constexpr int kStarsPerRank = 3;

  // As of the last refresh.
  SportTeamMatchStage MatchStage() const { return stage_; }
  void RefreshSchedule();

  // The team that plays the running cup; null before the first.
  SportTeamSetting* CupTeam() const;
  // Whose turn is next; null without a hired team.
  SportTeamSetting* NextCupTeam() const;
  double SecondsUntilMatch() const;
  bool CheckTeamLogoIsUnlock(int logoId, int sportType) const;

  // None unless a match can be played now. Each that begins is then finished or abandoned.
  std::optional<CupMatch> BeginMatch();
  // Applies the result. False, with nothing applied, when the clock was set back before the first hire.
  bool FinishMatch();
  void AbandonMatch() { running_.reset(); }

 private:
  SportTeamMatchStage RefreshCup();
  void StartCup();
  void GenerateMatchTeams();

  SportTeamMatchStage stage_ = SportTeamMatchStage::Close;
  std::optional<CupMatch> running_;
};

}  // namespace fh
