/*
 * Adds up the time between pairs of Start and Stop, leaving out the gaps between pairs. Runs of
 * 1200 ms and 300 ms log 1200 and then 1500.
 */
#include "game/foundation/procedures/game_main_stopwatch.h"

#include <chrono>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace fh::GameMainStopwatch {
namespace {

using Clock = std::chrono::steady_clock;

struct Stopwatch {
  std::optional<Clock::time_point> running_since;
  Clock::duration elapsed{};
};

RunState<Stopwatch> stopwatch;

}  // namespace

void Start() {
  // A second Start while running keeps the first starting point.
  if (!stopwatch->running_since) stopwatch->running_since = Clock::now();
}

void Stop(std::string_view label) {
  // Without a Start before it, Stop adds nothing and logs the total unchanged.
  if (stopwatch->running_since) stopwatch->elapsed += Clock::now() - *stopwatch->running_since;
  stopwatch->running_since.reset();
  Log::Info("{} : {}", label, stopwatch->elapsed / std::chrono::milliseconds(1));
}

}  // namespace fh::GameMainStopwatch
