/*
 * Keeps each countdown's start both in a map for this run and in the preference store. The elapsed
 * and remaining times are worked out from the map alone, so a date must be restarted or resumed
 * before it counts.
 */
#include "game/foundation/settings/i_date_prefs.h"

#include <algorithm>
#include <map>

#include "engine/core/run_state.h"
#include "engine/preferences/preferences.h"
#include "engine/time/time.h"
#include "game/foundation/utilities/i_time.h"

namespace fh {
namespace {

// The keys are views, so their text must outlive the map, as string literals do.
RunState<std::map<std::string_view, double>> dates;

}  // namespace

void StoredDate::Restart() const {
  (*dates)[key_] = Time::WallClock();
  ITime::WriteDate(key_, Time::WallClock());
}

void StoredDate::ResumeOrStart() const {
  if (const std::optional<double> stored = ITime::ReadDate(key_)) {
    (*dates)[key_] = *stored;
  } else {
    Restart();
  }
}

void StoredDate::Clear() const {
  dates->erase(key_);
  Preferences::SetString(key_, "");
}

std::optional<double> StoredDate::SecondsSince() const {
  const auto date = dates->find(key_);
  return date == dates->end() ? std::nullopt : std::optional(Time::WallClock() - date->second);
}

double StoredDate::SecondsLeftOf(double seconds) const {
  // Of 100 seconds, 30 gone leave 70 and 130 gone leave 0. If the clock was set back by 50, the
  // 150 is cut to 100.
  return std::min(std::max(seconds - SecondsSince().value_or(seconds), 0.0), seconds);
}

}  // namespace fh
