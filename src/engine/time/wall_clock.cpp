/*
 * Converts between the device's local time, a count of seconds and text. The local offset is added
 * once, on reading the device; formatting and parsing then treat the count as if it were UTC, so
 * neither depends on the time zone.
 */
#include "engine/time/wall_clock.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace fh {

double ReadDeviceWallClock() {
  const double now =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  const auto whole = static_cast<std::time_t>(now);
  std::tm local{};
  localtime_r(&whole, &local);
  // Two hours ahead of UTC, this adds 7200.
  return now + static_cast<double>(local.tm_gmtoff);
}

std::string FormatWallClock(double seconds) {
  // Rounds down before 1970 too: -0.5 is 23:59:59 of the day before, where a plain cast would give
  // midnight.
  const auto whole = static_cast<std::time_t>(std::floor(seconds));
  std::tm date{};
  gmtime_r(&whole, &date);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.tm_year + 1900, date.tm_mon + 1,
                     date.tm_mday, date.tm_hour, date.tm_min, date.tm_sec);
}

std::optional<double> ParseWallClock(std::string_view text) {
  std::tm date{};
  // Accepts text after the seconds and numbers without leading zeros; the comparison below turns
  // those away.
  if (strptime(std::string(text).c_str(), "%Y-%m-%d %H:%M:%S", &date) == nullptr) return std::nullopt;
  const auto seconds = static_cast<double>(timegm(&date));
  // The 30th of February would roll over into March, and so would not read back the same.
  if (FormatWallClock(seconds) != text) return std::nullopt;
  return seconds;
}

}  // namespace fh
