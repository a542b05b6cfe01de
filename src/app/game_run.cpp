/*
 * Sets up the engine's shared state from the options, then drives it through frames, trips to the
 * background and the final save. The holder constructs it, calls Start once, then Step for each
 * frame, and Quit at the end.
 */
#include "app/game_run.h"

#include <random>

#include "app/component_types.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/objects/world.h"
#include "engine/preferences/preferences.h"
#include "engine/text/fonts.h"
#include "engine/time/time.h"

namespace fh {

GameRun::GameRun(const Options& options, double wall_clock) : scene_(options.scene) {
  Fonts::Require();
  Preferences::Open(options.profile);
  if (!options.assets.empty()) Assets::SetFolder(options.assets);
  Application::SetSystemLanguage(options.language);
  Application::SetDeveloper(options.developer);
  Random::Seed(options.seed ? *options.seed : std::random_device()());
  Screen::Resize(options.width, options.height);
  Time::SetWallClock(wall_clock);
  AddComponentTypes();
  // The host comes after SetFolder because its constructor reads the links from the assets.
  host_.emplace(options.profile);
}

void GameRun::Start() {
  if (scene_ != Options::kNoScene) World::LoadScene(scene_);
}

void GameRun::Step(double real_seconds, double wall_clock) {
  Time::SetWallClock(wall_clock);
  engine_.Step(real_seconds);
}

void GameRun::GoToBackground() {
  // The main loop calls this on each pass while minimised; the flag keeps the notices to one per
  // trip.
  if (is_in_background_) return;
  is_in_background_ = true;
  Input::CancelTouches();
  World::NotifyFocus(false);
  World::NotifyPause(true);
  // No frame follows, and the game may never come back: what waits for the frame's end must run now.
  World::EndFrame();
  Audio::SetSuspended(true);
}

void GameRun::ComeBack(double wall_clock) {
  if (!is_in_background_) return;
  is_in_background_ = false;
  // The clock moves first, so that whatever the notices run sees the time of the return. The rest
  // undoes GoToBackground in reverse order.
  Time::SetWallClock(wall_clock);
  Audio::SetSuspended(false);
  World::NotifyPause(false);
  World::NotifyFocus(true);
}

void GameRun::Quit() {
  World::NotifyQuit();
  World::EndFrame();
}

}  // namespace fh
