// One run of the game on a profile, from its first scene to its end, with or without a window. Whoever holds
// it supplies the time and says when the game goes to the background; there is one at a time.
#pragma once

#include <optional>

#include "app/desktop_host.h"
#include "app/options.h"
#include "engine/runtime/engine.h"

namespace fh {

class GameRun {
 public:
  // Opens the profile. Throws what keeps the game from starting, with a message for the player.
  GameRun(const Options& options, double wall_clock);

  // Loads the first scene. Throws TemplateError.
  void Start();
  void Step(double real_seconds, double wall_clock);

  // Each does nothing when the game is there already.
  void GoToBackground();
  void ComeBack(double wall_clock);
  bool IsInBackground() const { return is_in_background_; }

  // Lets the game save. A run that is destroyed without this ends as a killed game does.
  void Quit();

  DesktopHost& GetHost() { return *host_; }

 private:
  // Outlasts the engine, whose objects may call it to the last.
  std::optional<DesktopHost> host_;
  Engine engine_;
  std::string scene_;
  bool is_in_background_ = false;
};

}  // namespace fh
