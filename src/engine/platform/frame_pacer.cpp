#include "engine/platform/frame_pacer.h"

#include <SDL.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/platform/window.h"

namespace fh {
namespace {

constexpr int kUsualRate = 60;

}  // namespace

double FramePacer::AwaitFrame() {
  std::this_thread::sleep_until(due_);
  const Clock::time_point now = Clock::now();
  // A late frame is not made up for.
  due_ = std::max(due_ + Clock::duration(std::chrono::seconds(1)) / FramesPerSecond(), now);
  return std::chrono::duration<double>(now - std::exchange(last_frame_, now)).count();
}

int FramePacer::FramesPerSecond() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.Handle()), &mode);
  if (!window_.IsPacedByDisplay() || mode.refresh_rate <= 0) return kUsualRate;
  // A little faster than the display, which then sets the pace if it really waits.
  return mode.refresh_rate + 1;
}

}  // namespace fh
