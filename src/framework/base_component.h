// The game's speed, and pausing it.
#pragma once

#include "engine/time/time.h"
#include "framework/framework_component.h"

namespace fh {

class BaseComponent : public FrameworkComponent {
 public:
  bool IsGamePaused() const { return Time::Scale() <= 0; }

  void PauseGame() {
    // A second pause would otherwise store 0 as the speed to return to; paused at 2, the game
    // resumes at 2 however often this is called.
    if (IsGamePaused()) return;
    speed_before_pause_ = Time::Scale();
    Time::SetScale(0);
  }
  void ResumeGame() {
    if (IsGamePaused()) Time::SetScale(speed_before_pause_);
  }

 private:
  float speed_before_pause_ = 1;
};

}  // namespace fh
