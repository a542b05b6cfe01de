/*
 * Keeps dates as wall clock text in the preferences and tells from them whether a new day has
 * begun. LoginSpacing only reads the stamp, so it keeps giving true until LoginSpaceComplete
 * writes a new one.
 */
#include "game/foundation/utilities/i_time.h"

#include <fmt/core.h>

#include <chrono>

#include "engine/preferences/preferences.h"
#include "engine/time/time.h"
#include "engine/time/wall_clock.h"
#include "game/foundation/utilities/time_utility.h"

namespace fh::ITime {
namespace {

using namespace TimeUtility;

std::chrono::day DayOfMonth(double date) {
  const std::chrono::sys_days day{std::chrono::days(static_cast<int>(GetDays(date)))};
  return std::chrono::year_month_day(day).day();
}

}  // namespace

std::string TimeSecondToString(int seconds) {
  // 3725 seconds give 01:02:05, and 360000 give 100:00:00.
  return fmt::format("{:02}:{:02}:{:02}", seconds / kHourSeconds, seconds % kHourSeconds / kMinuteSeconds,
                     seconds % kMinuteSeconds);
}

std::optional<double> ReadDate(std::string_view key) { return ParseWallClock(Preferences::GetString(key)); }

void WriteDate(std::string_view key, double date) { Preferences::SetString(key, FormatWallClock(date)); }

bool LoginSpacing(std::string_view key, bool defaultValue) {
  const std::optional<double> stamp = ReadDate(key);
  if (!stamp) return defaultValue;
  const double now = Time::WallClock();
  // The day of the month catches a midnight passed within minutes, but is the same on 5 March and
  // 5 April; the elapsed time covers that case.
  return DayOfMonth(now) != DayOfMonth(*stamp) || now - *stamp >= kDaySeconds;
}

void LoginSpaceComplete(std::string_view key) { WriteDate(key, Time::WallClock()); }

}  // namespace fh::ITime
