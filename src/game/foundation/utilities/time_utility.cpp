#include "game/foundation/utilities/time_utility.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/time/time.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"

namespace fh::TimeUtility {
namespace {

// The game clock's zero on the wall clock, which counts from 1970: nine years, two of them leap years.
constexpr double EarliestUTC = (9 * 365 + 2) * double{kDaySeconds};

// A duration's text key is "Time" and the letters of the units that it shows.
constexpr std::array<std::pair<char, int>, 4> kUnits = {
    {{'D', kDaySeconds}, {'H', kHourSeconds}, {'M', kMinuteSeconds}, {'S', 1}}};
constexpr std::size_t kUnitsShown = 2;

}  // namespace

double Current() { return Time::WallClock() - EarliestUTC; }

double GetDays(double seconds) { return std::trunc(seconds / kDaySeconds); }

int GetCurrentDays() { return static_cast<int>(GetDays(Current())); }

double GetSeconds(int day) { return day * double{kDaySeconds}; }

double GetLeftSeconds(int day) { return GetSeconds(day) - Current(); }

double GetTodayLeftSeconds() { return GetLeftSeconds(GetCurrentDays() + 1); }

std::string ToString(double seconds) {
  std::string key = "Time";
  std::vector<std::string> counts;
  for (const auto& [letter, length] : kUnits) {
    const double count = std::trunc(seconds / length);
    seconds = std::fmod(seconds, length);
    if (count >= 1 && counts.size() < kUnitsShown) {
      key += letter;
      counts.push_back(fmt::format("{:.0f}", count));
    }
  }
  const LocalizationMgrComponent& texts = GameEntry::LocalizationMgr();
  return counts.empty() ? texts.GetString("TimeS", 0) : FillPlaceholders(texts.GetString(key), counts);
}

}  // namespace fh::TimeUtility
