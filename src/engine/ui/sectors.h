// A disc of equal sectors that fills the rectangle's shorter side: a prize wheel, or with gaps and a fade,
// sun rays. The first sector is centred on the top, and the others follow clockwise.
//
//   { "Sectors", count = 12, colors = { "#ffd54a", "#ffffff" }, share = 0.5, rimAlpha = 0 }
#pragma once

#include "engine/ui/graphic.h"

namespace fh {

class Sectors final : public Graphic {
 public:
  Sectors() { raycastTarget = false; }

  void Describe(Fields& fields) override;
  void Paint(Painter& painter, const Rect& rect) override;

 private:
  int count = 8;
  // Repeated all the way round.
  std::vector<Color> colors{Color()};
  // How much of its angle each sector covers.
  float share = 1;
  float rimAlpha = 1;
};

}  // namespace fh
