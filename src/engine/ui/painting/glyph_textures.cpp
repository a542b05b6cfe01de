/*
 * Looks a glyph up in the atlas, then writes the bitmaps that the atlas has waiting into the page
 * textures, so that the returned texture already holds the glyph's pixels.
 */
#include "engine/ui/painting/glyph_textures.h"

namespace fh {

GlyphTextures::Found GlyphTextures::Get(Glyph glyph, float pixels_per_em) {
  const GlyphAtlas::Entry& entry = atlas_.Get(glyph, pixels_per_em);
  for (const auto& [page, x, y, bitmap] : atlas_.TakePatches()) {
    // A patch for the page just past the end opens that page, so new pages must turn up in order.
    if (page == std::ssize(pages_)) {
      const auto format = bitmap.channels == 1 ? PixelTexture::Format::Red : PixelTexture::Format::Rgba;
      const int side = GlyphAtlas::PageSize(bitmap.channels);
      pages_.push_back(std::make_unique<PixelTexture>(side, side, format));
    }
    pages_[page]->Write(x, y, bitmap.width, bitmap.height, bitmap.pixels);
  }
  return {entry.place.IsEmpty() ? nullptr : pages_[entry.page].get(), entry.uv, entry.place};
}

}  // namespace fh
