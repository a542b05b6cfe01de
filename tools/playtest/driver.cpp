/*
 * Input and time are fed to the game from outside, at a fixed frame length. Every action reports
 * its touches, keys or text to Input and then goes through Step, which advances the simulated wall
 * clock and the game together, so nothing happens between calls. Paths are resolved to objects and
 * then to press points, and longer gestures are spread over several frames. Step stops as soon as
 * the application asks to quit.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/window.h"
#include "engine/time/wall_clock.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "playtest/game_access.h"
#include "playtest/object_path.h"
#include "playtest/playtest_error.h"
#include "playtest/press_point.h"

namespace fh {
namespace {

constexpr int kFinger = 0;
constexpr double kSwipeSeconds = 0.3;
// In seconds of game time, after which Look gives up.
constexpr double kLongestFlight = 20;

}  // namespace

// The clock comes from the options or, failing that, from the device once; afterwards only frames
// and Away move it. It is handed to game_, so it must be initialised first.
Driver::Driver(const DriverOptions& options)
    : wall_clock_(options.clock.value_or(ReadDeviceWallClock())),
      frame_seconds_(1.0 / options.fps),
      game_(options, wall_clock_) {
  // Set before the game starts, so that videos have a mode from the first frame on.
  SetVideoMode(VideoMode::Succeed);
  game_.Start();
}

Driver::~Driver() = default;

// Rounded to the nearest frame: at 30 frames a second, 0.3 seconds are 9 frames, and 0.01 seconds
// are none.
int Driver::FramesIn(double seconds) const { return static_cast<int>(std::lround(seconds / frame_seconds_)); }

void Driver::Step(int frames) {
  // After a request to quit, waits end early without an error.
  for (int frame = 0; frame < frames && !Application::IsQuitRequested(); ++frame) {
    wall_clock_ += frame_seconds_;
    game_.Step(frame_seconds_, wall_clock_);
  }
}

void Driver::Wait(double seconds) { Step(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and after each one. With 0 seconds it is tested
  // once and no frame runs.
  for (int frames_left = FramesIn(seconds); !condition(); --frames_left) {
    if (frames_left <= 0) return false;
    Step();
  }
  return true;
}

bool Driver::WaitForPlay() { return WaitUntil(IsPlaying, kLongestStart); }

void Driver::Away(double seconds) {
  game_.GoToBackground();
  // The clock jumps without any frames, so the game learns of the absence only from the time it is
  // given on return.
  wall_clock_ += seconds;
  game_.ComeBack(wall_clock_);
  Step();
}

void Driver::Hold(std::string_view path, double seconds) { Hold(RequireActive(path), seconds); }

void Driver::Hold(Object& object, double seconds) { PressAt(RequirePressPoint(object), seconds); }

void Driver::PressAt(Vec2 point, double seconds) {
  Input::PressTouch(kFinger, point);
  // At least one frame has to see the finger down, or a press of 0 seconds would be released
  // unnoticed.
  Step(std::max(FramesIn(seconds), 1));
  Input::ReleaseTouch(kFinger, point);
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to) { Swipe({{from, to}}); }

void Driver::Pinch(float from, float to) {
  const Vec2 middle = Screen::Size() / 2.f;
  const Vec2 half{0.5f, 0};
  // The figures are distances between the fingers, level with the screen's middle: from 100 to 300
  // moves each finger from 50 to 150 pixels off it.
  Swipe({{middle - half * from, middle - half * to}, {middle + half * from, middle + half * to}});
}

void Driver::Swipe(const std::vector<std::pair<Vec2, Vec2>>& strokes) {
  // All fingers report before the frame runs, so the game sees them move together. They are
  // numbered from kFinger in the order of the strokes.
  const auto step_with = [&](void (*report)(int, Vec2), float progress) {
    int finger = kFinger;
    for (const auto& [from, to] : strokes) report(finger++, glm::mix(from, to, progress));
    Step();
  };
  // At 30 frames a second a swipe has 9 moves, and with the press and the release takes 11 frames.
  // The last move is already at the end point.
  const int frames = std::max(FramesIn(kSwipeSeconds), 1);
  step_with(Input::PressTouch, 0);
  for (int frame = 1; frame <= frames; ++frame)
    step_with(Input::MoveTouch, static_cast<float>(frame) / frames);
  step_with(Input::ReleaseTouch, 1);
}

void Driver::TurnWheel(float notches) {
  Input::TurnWheel(notches, Screen::Size() / 2.f);
  Step();
}

void Driver::Back() {
  Input::PressKey(Key::Back);
  Step();
}

void Driver::Type(std::string_view text) {
  Input::TypeText(text);
  Step();
}

void Driver::Look(std::string_view path, std::optional<float> distance) {
  const Vec3 center = BoxCollider::CenterOf(RequireActive(path));
  const Ref<CameraActionMgr> camera = CameraActionMgr::Instance();
  if (!camera) throw PlaytestError("there is no venue camera");
  // The target's height is dropped, as the camera aims at the ground.
  camera->FocusCameraOnTarget({center.x, 0, center.z}, distance.value_or(camera->distance));
  // One frame passes first, so that the flight can begin before its end is tested.
  Step();
  if (!WaitUntil([&] { return !camera->IsMove() && !camera->IsFocus(); }, kLongestFlight)) {
    throw PlaytestError("the camera did not arrive");
  }
}

void Driver::RequireWindow() {
  // The window is made on first need and then kept; runs that never draw do without one.
  if (window_) return;
  window_ = std::make_unique<Window>(
      WindowOptions{.width = Screen::Width(), .height = Screen::Height(), .offscreen = true});
}

void Driver::Quit() { game_.Quit(); }

}  // namespace fh
