// An Image for the screen that shows only above and below what the main camera draws, and all over while no
// camera draws. It takes no presses.
#pragma once

#include "engine/ui/image.h"

namespace fh {

class Backdrop final : public Image {
 public:
  Backdrop() { raycastTarget = false; }

  void Paint(Painter& painter, const Rect& rect) override;
  float Opacity() const override { return 0; }
};

}  // namespace fh
