// Keeps frames from coming faster than the display shows them, or than 60 a second where it does not say.
#pragma once

#include <chrono>

namespace fh {

class Window;

class FramePacer {
 public:
  explicit FramePacer(const Window& window) : window_(window) {}

  // Sleeps until a frame is due, and gives the seconds since the one before.
  double AwaitFrame();

 private:
  using Clock = std::chrono::steady_clock;

  int FramesPerSecond() const;

  const Window& window_;
  Clock::time_point last_frame_ = Clock::now();
  Clock::time_point due_ = last_frame_;
};

}  // namespace fh
