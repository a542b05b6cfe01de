#include "app/main_loop.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "app/game_run.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/drawing/frame_drawer.h"
#include "engine/host/application.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "engine/time/wall_clock.h"

namespace fh {
namespace {

// How soon a minimised game notices a signal.
constexpr double kBackgroundNap = 0.25;

// A machine gives no notice when it goes to sleep: all there is to see is a long gap between two frames.
class SleepWatch {
 public:
  bool HasSlept() {
    const auto now = std::chrono::system_clock::now();
    return now - std::exchange(last_look_, now) > kShortestSleep;
  }

 private:
  static constexpr std::chrono::seconds kShortestSleep{5};

  std::chrono::system_clock::time_point last_look_ = std::chrono::system_clock::now();
};

}  // namespace

void PlayInWindow(const Options& options) {
  System::CatchStopSignals();
  GameRun game(options, ReadDeviceWallClock());
  Window window({.title = "Fieldhouse", .width = options.width, .height = options.height});
  if (!Audio::OpenOutput()) Log::Info("There is no sound device: playing in silence");
  game.GetHost().browser = System::OpenInBrowser;

  EventPump events(window);
  events.Poll();
  game.Start();

  FramePacer pacer(window);
  SleepWatch sleep_watch;
  while (!events.IsCloseRequested() && !Application::IsQuitRequested() && !System::WasStopSignalled()) {
    const double seconds = pacer.AwaitFrame();
    events.Poll();
    // The game's wall clock still shows the last frame, so it is from then that it counts as away.
    if (sleep_watch.HasSlept() || events.IsMinimized()) game.GoToBackground();
    if (events.IsMinimized()) {
      events.Wait(kBackgroundNap);
      continue;
    }
    const double wall_clock = ReadDeviceWallClock();
    game.ComeBack(wall_clock);
    game.Step(seconds, wall_clock);
    FrameDrawer::Draw();
    window.Present();
  }
  game.Quit();
  if (!Application::EndFailure().empty()) throw std::runtime_error(Application::EndFailure());
}

}  // namespace fh
