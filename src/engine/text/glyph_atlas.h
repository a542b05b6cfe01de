// The pictures of every glyph used so far, packed into pages; a glyph never moves. Letters are distance
// fields, so one picture is crisp at every size and gives an outline too. Emoji are kept at a few sizes.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/text/fonts.h"

namespace fh {

class GlyphAtlas {
 public:
  static constexpr int kPixelsPerEm = 48;
  static constexpr int kReachPixels = 9;
  // How far outside a letter, in ems, its field falls from one half to zero. An outline must be thinner.
  static constexpr float kReach = static_cast<float>(kReachPixels) / kPixelsPerEm;

  struct Entry {
    int page = 0;
    Rect uv;
    // In ems from the pen. Empty for a glyph without ink.
    Rect place;
  };

  // A picture to be copied into a page. The pages themselves are textures, and not kept here.
  struct Patch {
    int page, x, y;
    Bitmap bitmap;
  };

  // The side of a page of pictures with so many channels; either kind takes a megabyte.
  static int PageSize(int channels) { return channels == 1 ? 1024 : 512; }

  // `pixels_per_em` is the size on screen, which matters only for an emoji.
  const Entry& Get(Glyph glyph, float pixels_per_em);
  // What has been added since the last call. A page's patches all have the same number of channels.
  std::vector<Patch> TakePatches() { return std::exchange(patches_, {}); }

 private:
  // Where the next picture goes: pictures stand side by side on shelves, from the bottom up.
  struct Cursor {
    int page = -1, x = 0, y = 0, shelfHeight = 0;
  };

  Entry Add(Bitmap bitmap, Rect place, Cursor& cursor);

  std::map<std::pair<Glyph, int>, Entry> entries_;
  std::vector<Patch> patches_;
  Cursor letters_;
  Cursor emoji_;
  int page_count_ = 0;
};

}  // namespace fh
