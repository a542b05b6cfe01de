#include "engine/text/glyph_atlas.h"

namespace fh {
namespace {

// Near enough to each other that plain bilinear filtering never skips a pixel. The last is the font's own.
constexpr std::array kEmojiSizes{24, 34, 48, 68, 96, 136};
constexpr int kGutter = 1;

int EmojiSizeFor(float pixels) {
  const auto enough = std::ranges::lower_bound(kEmojiSizes, pixels);
  return enough != kEmojiSizes.end() ? *enough : kEmojiSizes.back();
}

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(Glyph glyph, float pixels_per_em) {
  const int size = glyph.IsEmoji() ? EmojiSizeFor(pixels_per_em) : 0;
  const auto [found, is_new] = entries_.try_emplace({glyph, size});
  Entry& entry = found->second;
  if (!is_new) return entry;
  const auto [bitmap, place] = Fonts::Render(glyph, kPixelsPerEm);
  if (glyph.IsEmoji()) {
    entry = Add(bitmap.Shrunk(size, size), place, emoji_);
  } else if (!bitmap.IsEmpty()) {
    entry = Add(bitmap.DistanceField(kReachPixels), Rect::Between(place.Min() - kReach, place.Max() + kReach),
                letters_);
  }
  return entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(Bitmap bitmap, Rect place, Cursor& cursor) {
  // The gutter is part of the patch, so that a page need not be cleared before use.
  Bitmap framed(bitmap.width + 2 * kGutter, bitmap.height + 2 * kGutter, bitmap.channels);
  framed.Paste(bitmap, kGutter, kGutter);
  const int side = PageSize(bitmap.channels);
  if (cursor.x + framed.width > side) cursor = {cursor.page, 0, cursor.y + cursor.shelfHeight, 0};
  if (cursor.page < 0 || cursor.y + framed.height > side) cursor = {page_count_++, 0, 0, 0};

  const Vec2 corner(cursor.x + kGutter, cursor.y + kGutter);
  const Vec2 size(bitmap.width, bitmap.height);
  const Entry entry{cursor.page, Rect::Between(corner / Vec2(side), (corner + size) / Vec2(side)), place};
  const int x = cursor.x;
  cursor.x += framed.width;
  cursor.shelfHeight = std::max(cursor.shelfHeight, framed.height);
  patches_.push_back({cursor.page, x, cursor.y, std::move(framed)});
  return entry;
}

}  // namespace fh
