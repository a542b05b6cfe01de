// The main-task chain: a list of goals of which exactly one is current. Game actions report to it, a reached
// goal is paid once, and the next one starts from whatever the player has already built.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/objects/component.h"
#include "game/sports/sport_enum.h"

namespace fh {

struct DRMainTask;

// Vending collections and customers are reported as increments, the others as the new total.
enum class MainTaskType {
  VendingCollections = 1,
  SportLevel,
  SportPlaces,
  SportCustomers,
  Gates,
  LockerLevel,
  RebirthLevel,
  MarketingLevel,
  BuiltSports,
};

class MainTaskMgr : public Component {
 public:
  static constexpr int kGoldReward = 1;

  // The current task's progress has changed; a claim has made the next task current.
  Signal<> Progressed;
  Signal<> Advanced;

  // Made at first use, which must come after the tables have loaded.
  static Ref<MainTaskMgr> Instance();

  void OnCreate() override;

  // A report of progress. It is ignored unless it is what the current task counts.
  void Get(MainTaskType type, SportEnum sport, int num) { Report(type, SportNumber(sport), num); }
  void Get(MainTaskType type, int num) { Report(type, kNoSport, num); }
  // Reports what the saved game already holds for the current task.
  void InitState();

  // Pays `multiple` times the reward, flying from `position`, and moves on. False when nothing is reached.
  bool Claim(Vec3 position, int multiple);
  // Opens the form in which the current task is done, if there is one.
  void GetAction() const;

  // Counts from 0.
  int CurrentTask() const { return currentTask; }
  // Null when all are done.
  const DRMainTask* Current() const;
  bool CanGetCur() const { return !CompeleAll() && is_reached_; }
  bool CompeleAll() const { return Current() == nullptr; }

  // Of the current task. Any type but kGoldReward pays diamonds.
  int RewardType() const;
  bool PaysGold() const { return RewardType() == kGoldReward; }
  int GetRewardNumCur() const;
  std::string GetRewardDes() const;
  bool GetNeedAds() const;
  std::string GetDesCur() const;
  float GetProgress() const;
  // "3/10"; empty once reached.
  std::string GetProgressDes() const;

 private:
  static constexpr int kNoSport = -1;

  void Report(MainTaskType type, int build_id, int num);
  void CompleteCur();
  void Save() const;

  int currentTask = 0;
  int currentHave = 0;
  bool is_reached_ = false;
};

}  // namespace fh
