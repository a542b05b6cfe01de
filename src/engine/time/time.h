// The clocks. All of them stand still within a frame, and only the engine moves them on.
#pragma once

#include <cstdint>

namespace fh {

class Time {
 public:
  // A longer frame counts as this long, so that a hitch does not make everything jump.
  static constexpr double kLongestFrame = 0.25;

  // Seconds since the engine started, and of this frame, on the clock that the time scale stretches.
  static double Now();
  static float Delta();
  // The same, whatever the time scale.
  static double RealNow();
  static float RealDelta();
  static std::int64_t Frame();

  static float Scale();
  static void SetScale(float scale);

  // The device's local date and time, as seconds since 1970-01-01 00:00:00 on that same local clock. It can
  // jump either way.
  static double WallClock();

  static void BeginFrame(double real_seconds);
  static void SetWallClock(double seconds);
};

}  // namespace fh
