/*
 * Counts days of play and keeps the claims and tallies of the reward features. Both CountLogin
 * methods share two helpers: MarkDay fixes the first day once, and CountDay raises a total at most
 * once for each new day.
 */
#include "game/foundation/settings/reward_settings.h"

#include "engine/objects/fields.h"
#include "game/foundation/utilities/collections.h"
#include "game/foundation/utilities/time_utility.h"

namespace fh {
namespace {

void MarkDay(int& first_day) {
  // A day of 0 or less means that none is set yet; a positive one is never overwritten.
  if (first_day <= 0) first_day = TimeUtility::GetCurrentDays();
}

void CountDay(int& last_day, int& days) {
  const int today = TimeUtility::GetCurrentDays();
  // After a count on day 100, another call that day or on day 99 adds nothing. A call on day 105
  // adds 1, not 5, as missed days do not count.
  if (last_day >= today) return;
  last_day = today;
  ++days;
}

}  // namespace

void SignSetting::CountLogin() {
  MarkDay(FirstLoginDay);
  CountDay(LastLoginDay, LoginDays);
}

void SignSetting::Describe(Fields& fields) {
  FIELD(SignedCounts);
  FIELD(FirstLoginDay);
  FIELD(IsDouble);
  FIELD(IsBasketball);
  FIELD(LastLoginDay);
  FIELD(LoginDays);
}

void SignNewSetting::Describe(Fields& fields) {
  FIELD(SignedCount);
  FIELD(LastLoginDay);
}

void SevenActivitySetting::MarkFirstDay() { MarkDay(FirstDay); }

void SevenActivitySetting::CountLogin() {
  MarkFirstDay();
  CountDay(LastTime, LoginDay);
}

bool SevenActivitySetting::CheckTaskIsFinished(int taskId) const { return Contains(TaskFinished, taskId); }

bool SevenActivitySetting::AddFinishedTask(int taskId) {
  if (CheckTaskIsFinished(taskId)) return false;
  TaskFinished.push_back(taskId);
  return true;
}

// The map is keyed by the number as text, so sport 3 is counted under "3". A key not seen before
// starts at 0 and becomes 1.
void SevenActivitySetting::AddTrainCount(int teamType) { ++TeamTrainCountDict[std::to_string(teamType)]; }

int SevenActivitySetting::GetTrainCount(int teamType) const {
  return ValueOrZero(TeamTrainCountDict, std::to_string(teamType));
}

void SevenActivitySetting::Describe(Fields& fields) {
  FIELD(TaskFinished);
  FIELD(FirstDay);
  FIELD(ClaimedRewardPoint);
  FIELD(RewardPoint);
  FIELD(IsOpen);
  FIELD(WatchADCount);
  FIELD(MarketingCount);
  FIELD(TeamMatchCount);
  FIELD(LoginDay);
  FIELD(LastTime);
  FIELD(TeamTrainCountDict);
  FIELD(IsSelfClaimed);
}

void GrowGiftSetting::Describe(Fields& fields) {
  FIELD(ClaimedIds);
  FIELD(IsPurchased);
}

}  // namespace fh
