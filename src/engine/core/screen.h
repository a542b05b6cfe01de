// The size of the picture in pixels, with or without a window. Screen points count from the bottom left.
#pragma once

#include "engine/math/math.h"

namespace fh {

class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size() { return {Width(), Height()}; }
  // The part that no notch or system bar covers: on a desktop, all of it.
  static Rect SafeArea() { return {0, 0, Size().x, Size().y}; }

  static void Resize(int width, int height);
};

}  // namespace fh
