// The game clock, on which every saved time is kept: seconds since 1979-01-01 00:00:00 on the device's local
// clock, and whole days since then. It stands still within a frame, and can jump either way between two.
#pragma once

#include <string>

namespace fh::TimeUtility {

inline constexpr int kMinuteSeconds = 60;
inline constexpr int kHourSeconds = 60 * kMinuteSeconds;
inline constexpr int kDaySeconds = 24 * kHourSeconds;

double Current();
// Whole days, cut toward zero.
double GetDays(double seconds);
int GetCurrentDays();
// The start of that day number, and the seconds from now until then.
double GetSeconds(int day);
double GetLeftSeconds(int day);
double GetTodayLeftSeconds();

// A duration in the player's language, as its two largest units that are not zero: "1h 5s".
std::string ToString(double seconds);

}  // namespace fh::TimeUtility
