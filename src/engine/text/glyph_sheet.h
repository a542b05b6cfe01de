// A small fixed set of characters painted into one ready picture, outline and all, for whoever draws texts
// with a material of their own. All cells are equally high and share a baseline.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/text/bitmap.h"

namespace fh {

struct GlyphSheet {
  struct Style {
    int pixelsPerEm = 64;
    // The letters shade from `top` down to `bottom`.
    Color top;
    Color bottom;
    Color outline{0, 0, 0, 1};
    int outlinePixels = 6;
  };

  struct Cell {
    char32_t character;
    Rect uv;
    // In pixels. A cell holds its outline, so it is wider than the step to the next character.
    int width, height, advance;
  };

  static GlyphSheet Paint(std::string_view characters, const Style& style);

  // Premultiplied RGBA.
  Bitmap bitmap;
  // In the order of the characters.
  std::vector<Cell> cells;
};

}  // namespace fh
