// A player who has no idea: random taps, holds, drags, back keys and absences. Now and then it makes for the
// main screen. It never confirms quitting, and the same seed plays the same way.
#pragma once

#include <cstdint>
#include <string>

#include "playtest/driver.h"

namespace fh {

struct MonkeyReport {
  int actions = 0;
  // Empty unless input stayed off, or the main screen could not be reached, for 30 seconds. It stops there.
  std::string whyStuck;
};

MonkeyReport RunMonkey(Driver& driver, double seconds, std::uint64_t seed);

}  // namespace fh
