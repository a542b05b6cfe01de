// Draws the world as it now is into a picture of the screen's size: each camera with its shadows, command
// buffers and image effects, then the overlay. Drawing never changes the game.
#pragma once

#include <string>

#include "engine/core/guard.h"
#include "engine/drawing/gpu.h"

namespace fh {

class FrameDrawer {
 public:
  // What is drawn over every frame of this run, in a pass of GpuView::Pixels without depth: the interface.
  static void SetOverlay(Action overlay);
  // While the overlay hides the whole screen, as a title screen does, the cameras that draw onto the screen
  // are left out. Those that draw into a texture are not.
  static void SetScreenCovered(bool is_covered);

  // Needs a Window.
  static DrawStats Draw();
  // What was last drawn.
  static RenderTexture& Picture();
  // Throws std::runtime_error when the file cannot be written.
  static void SavePng(const std::string& path);
};

}  // namespace fh
