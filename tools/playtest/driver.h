// The real game without a window, stepped as fast as it will go. Its wall clock moves with the frames, and
// all input goes through the real pointer pipeline, so that it can do only what a player could. What cannot
// be done throws a PlaytestError. A PATH is as in object_path.h.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/game_run.h"
#include "engine/math/math.h"

namespace fh {

class Object;
class Window;

struct DriverOptions : Options {
  // Where the wall clock starts; the device's when left out.
  std::optional<double> clock;
  int fps = 60;
};

class Driver {
 public:
  static constexpr double kLongestStart = 60;

  // Loads the first scene, and steps no frame yet. Throws what keeps the game from starting.
  explicit Driver(const DriverOptions& options);
  // Without Quit(), this is the game being killed.
  ~Driver();

  // Time. Once the game has asked to quit, no frame is stepped any more.
  void Step(int frames = 1);
  void Wait(double seconds);
  // False when it has not come true in that many seconds.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);
  bool WaitForPlay();
  // Goes to the background, moves the wall clock (either way), and comes back.
  void Away(double seconds);
  double WallClock() const { return wall_clock_; }
  double FrameSeconds() const { return frame_seconds_; }

  // Input. Points are screen pixels from the bottom left.
  void Tap(std::string_view path) { Hold(path, 0); }
  void Tap(Object& object) { Hold(object, 0); }
  void Hold(std::string_view path, double seconds);
  void Hold(Object& object, double seconds);
  // Whatever is there.
  void PressAt(Vec2 point, double seconds = 0);
  void Drag(Vec2 from, Vec2 to);
  // Two fingers round the middle of the screen, from one distance apart to another.
  void Pinch(float from, float to);
  void TurnWheel(float notches);
  void Back();
  void Type(std::string_view text);

  // Sends the venue camera to an object, and waits until it has arrived.
  void Look(std::string_view path, std::optional<float> distance = {});

  void SetVideoMode(VideoMode mode) { game_.GetHost().videoMode = mode; }
  // Makes drawing possible, offscreen.
  void RequireWindow();
  // As closing the window would.
  void Quit();

 private:
  int FramesIn(double seconds) const;
  // Fingers that go down together, each move along its stroke, and come up.
  void Swipe(const std::vector<std::pair<Vec2, Vec2>>& strokes);

  double wall_clock_;
  double frame_seconds_;
  GameRun game_;
  std::unique_ptr<Window> window_;
};

}  // namespace fh
