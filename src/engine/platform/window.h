// A Window owns the one OpenGL ES 3 context. Drawing is possible exactly while one lives; it may open before
// or after the engine starts, and whatever was uploaded to an earlier one is uploaded again.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/math/math.h"

struct SDL_Window;

namespace fh {

// Its message is meant for the player.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title;
  int width = 540;
  int height = 960;
  // Shows nothing and needs no display: for FrameDrawer::SavePng and for measuring.
  bool offscreen = false;
};

class Window {
 public:
  // Starts SDL's video subsystem. Throws WindowError.
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Shows what FrameDrawer::Draw() last drew.
  void Present();
  // Whether Present() was set to wait for the display. A driver may agree and still not wait.
  bool IsPacedByDisplay() const { return is_paced_; }

  // In pixels, which is what Screen should be resized to.
  glm::ivec2 PixelSize() const;
  // Pixels for each unit of SDL's window coordinates.
  float PixelDensity() const;
  SDL_Window* Handle() const { return window_; }

 private:
  void Open(const WindowOptions& options);
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool is_paced_ = false;
};

}  // namespace fh
