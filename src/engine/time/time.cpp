/*
 * Keeps the clocks of a run in one shared record, which BeginFrame moves on and the getters read.
 * Code that depends on the new frame's times must run after BeginFrame. The wall clock is apart
 * from this and changes only through SetWallClock.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace fh {
namespace {

struct Clocks {
  double now = 0;
  double real_now = 0;
  double wall = 0;
  float delta = 0;
  float real_delta = 0;
  float scale = 1;
  std::int64_t frame = 0;
};

RunState<Clocks> clocks;

}  // namespace

double Time::Now() { return clocks->now; }
float Time::Delta() { return clocks->delta; }
double Time::RealNow() { return clocks->real_now; }
float Time::RealDelta() { return clocks->real_delta; }
std::int64_t Time::Frame() { return clocks->frame; }
float Time::Scale() { return clocks->scale; }
// Below 0 the scaled clock would run backwards. A new scale shows in Delta() from the next
// BeginFrame.
void Time::SetScale(float scale) { clocks->scale = std::max(scale, 0.f); }
double Time::WallClock() { return clocks->wall; }
void Time::SetWallClock(double seconds) { clocks->wall = seconds; }

void Time::BeginFrame(double real_seconds) {
  // With a scale of 0.5, a frame of 0.4 seconds counts as 0.25: the real clock gains 0.25 and the
  // scaled one 0.125.
  const double seconds = std::clamp(real_seconds, 0.0, kLongestFrame);
  ++clocks->frame;
  clocks->real_now += seconds;
  clocks->now += seconds * clocks->scale;
  clocks->real_delta = static_cast<float>(seconds);
  clocks->delta = static_cast<float>(seconds * clocks->scale);
}

}  // namespace fh
