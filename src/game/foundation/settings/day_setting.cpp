/*
 * Keeps named counts for the current day: each read or write runs Check first, which empties the
 * map once the day number has changed.
 */
#include "game/foundation/settings/day_setting.h"

#include "engine/objects/fields.h"
#include "game/foundation/utilities/collections.h"
#include "game/foundation/utilities/time_utility.h"

namespace fh {

void DaySetting::Check() {
  const int today = TimeUtility::GetCurrentDays();
  // The test is for a different day, not a later one, so a clock set back clears the counts too.
  if (today == CurDay) return;
  DayDict.clear();
  CurDay = today;
}

int DaySetting::Get(const std::string& key) {
  Check();
  return ValueOrZero(DayDict, key);
}

void DaySetting::Set(const std::string& key, int value) {
  Check();
  DayDict[key] = value;
}

void DaySetting::Add(const std::string& key, int value) { Set(key, Get(key) + value); }

void DaySetting::Describe(Fields& fields) {
  FIELD(CurDay);
  FIELD(DayDict);
}

}  // namespace fh
