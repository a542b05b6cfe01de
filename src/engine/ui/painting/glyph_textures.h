// The pages of a GlyphAtlas as textures.
#pragma once

#include <memory>
#include <vector>

#include "engine/drawing/texture.h"
#include "engine/text/glyph_atlas.h"

namespace fh {

class GlyphTextures {
 public:
  struct Found {
    // Null for a glyph without ink.
    const Texture* texture;
    Rect uv;
    Rect place;
  };

  Found Get(Glyph glyph, float pixels_per_em);

 private:
  GlyphAtlas atlas_;
  std::vector<std::unique_ptr<PixelTexture>> pages_;
};

}  // namespace fh
