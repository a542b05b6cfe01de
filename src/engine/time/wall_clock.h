// Times of the wall clock (see Time::WallClock): reading the device's, and as text, "yyyy-MM-dd HH:mm:ss".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fh {

// For the main loop; the game reads Time::WallClock().
double ReadDeviceWallClock();

std::string FormatWallClock(double seconds);
// Nothing for text of another form, and for a date or time that does not exist.
std::optional<double> ParseWallClock(std::string_view text);

}  // namespace fh
