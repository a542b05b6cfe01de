// The small clock functions of the main screen and the offers. A date is a time of the wall clock (see
// Time::WallClock), and is stored as text; a stored text that is no date counts as absent.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fh::ITime {

// "hh:mm:ss"; the hours do not wrap.
std::string TimeSecondToString(int seconds);

// The date under a preference key.
std::optional<double> ReadDate(std::string_view key);
void WriteDate(std::string_view key, double date);

// Whether a new day has begun since the stamp under this key; `defaultValue` without a stamp.
bool LoginSpacing(std::string_view key, bool defaultValue);
// Stamps the key with now.
void LoginSpaceComplete(std::string_view key);

}  // namespace fh::ITime
