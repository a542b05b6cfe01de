// Hands what happens to a window on to the engine: mouse, fingers and keys to Input, and its size to Screen.
#pragma once

#include "engine/math/math.h"

union SDL_Event;

namespace fh {

class Window;

class EventPump {
 public:
  explicit EventPump(Window& window) : window_(window) {}

  // Takes all that has happened so far.
  void Poll();
  // The same, after sleeping until something happens, at most this long.
  void Wait(double seconds);

  bool IsCloseRequested() const { return is_close_requested_; }
  bool IsMinimized() const { return is_minimized_; }

 private:
  void Take(const SDL_Event& event);
  void TakeWindowChange(int change);
  void TakeMouse(const SDL_Event& event) const;
  Vec2 ScreenPoint(int window_x, int window_y) const;

  Window& window_;
  bool is_close_requested_ = false;
  bool is_minimized_ = false;
};

}  // namespace fh
