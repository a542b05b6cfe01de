// What is saved of the daily sign-in, the seven-day activity and the growth gift. Days are the day numbers of
// TimeUtility.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/foundation/settings/base_setting_object.h"

namespace fh {

struct SignSetting : SettingObject<SignSetting> {
  static constexpr char settingName[] = "Setting.SignSetting";
  static constexpr int kGiftedBasketballPlaces = 10;

  std::vector<int> SignedCounts;  // the claims of an earlier save format
  int FirstLoginDay = 0;
  bool IsDouble = false;      // profit is doubled for good
  bool IsBasketball = false;  // basketball keeps ten places across rebirths
  int LastLoginDay = 0;
  int LoginDays = 0;

  // Counts today as a day on which play was started, once.
  void CountLogin();

  void Describe(Fields& fields) override;
};

struct SignNewSetting : SettingObject<SignNewSetting> {
  static constexpr char settingName[] = "Setting.SignNewSetting";

  int SignedCount = 0;
  int LastLoginDay = 0;  // the day of the last claim

  void Describe(Fields& fields) override;
  bool IsValid() const override { return SignedCount >= 0; }
};

struct SevenActivitySetting : SettingObject<SevenActivitySetting> {
  static constexpr char settingName[] = "Setting.SevenActivitySetting";
  static constexpr int kOpeningArrowLv = 100;

  std::vector<int> TaskFinished;  // claimed
  int FirstDay = 0;               // of play, not of the activity being open
  int ClaimedRewardPoint = 0;     // what the last claimed reward demanded
  int RewardPoint = 0;
  bool IsOpen = false;
  int WatchADCount = 0;
  int MarketingCount = 0;
  int TeamMatchCount = 0;
  int LoginDay = 0;
  int LastTime = 0;                               // the last day that LoginDay counted
  std::map<std::string, int> TeamTrainCountDict;  // by sport number
  bool IsSelfClaimed = false;                     // the summary after the seventh day has paid

  // Opens the activity, for good, once archery is at kOpeningArrowLv.
  void OpenIfReached(int arrow_lv) { IsOpen = IsOpen || arrow_lv >= kOpeningArrowLv; }
  // Makes today the first day unless there is one.
  void MarkFirstDay();
  // Counts today as a day of play, once. The play loop and the form count only while the activity is open.
  void CountLogin();

  bool CheckTaskIsFinished(int taskId) const;
  // False when it was there already.
  bool AddFinishedTask(int taskId);
  void AddTrainCount(int teamType);
  int GetTrainCount(int teamType) const;

  void Describe(Fields& fields) override;
};

struct GrowGiftSetting : SettingObject<GrowGiftSetting> {
  static constexpr char settingName[] = "Setting.GrowGiftSetting";

  std::vector<int> ClaimedIds;
  bool IsPurchased = false;

  void Describe(Fields& fields) override;
};

}  // namespace fh
