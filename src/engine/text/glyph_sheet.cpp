/*
 * Paints characters into cells and packs them on shelves in one sheet of fixed width. Paint first
 * makes every cell and gives it a corner, since the sheet's height is known only after the last
 * one. It then allocates the bitmap, pastes the cells and works out their uv. PaintCell takes both
 * the ink and the outline of a letter from a single distance field.
 */
#include "engine/text/glyph_sheet.h"

#include <cmath>

#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace fh {
namespace {

constexpr int kSheetWidth = 1024;
constexpr int kGutter = 4;
// In ems.
constexpr float kAscent = 0.86f;
constexpr float kDescent = 0.24f;

Vec4 Premultiplied(Color color) { return Vec4(color.r, color.g, color.b, 1) * color.a; }

// A glyph without ink, or an emoji, gives a transparent cell that still has its full size and
// advance.
Bitmap PaintCell(Glyph glyph, const GlyphSheet::Style& style, int advance) {
  const auto em = static_cast<float>(style.pixelsPerEm);
  const int margin = style.outlinePixels;
  // Two pixels more than the outline, so that the field has not yet run out where the outline's
  // edge fades.
  const int reach = margin + 2;
  Bitmap cell(advance + 2 * margin, static_cast<int>((kAscent + kDescent) * em) + 2 * margin, 4);
  const GlyphPicture picture = Fonts::Render(glyph, style.pixelsPerEm);
  if (picture.bitmap.IsEmpty() || glyph.IsEmoji()) return cell;

  const Bitmap field = picture.bitmap.DistanceField(reach);
  // Moves the glyph up from the baseline to the cell's bottom, in by the margin, and back by the
  // reach that the field grew. The corner can be negative, so the loops below clip to the cell.
  const glm::ivec2 corner =
      glm::ivec2(glm::round((picture.place.Min() + Vec2(0, kDescent)) * em)) + margin - reach;
  for (int y = std::max(corner.y, 0); y < std::min(corner.y + field.height, cell.height); ++y) {
    const Vec4 ink = Premultiplied(Lerp(style.bottom, style.top, static_cast<float>(y) / cell.height));
    for (int x = std::max(corner.x, 0); x < std::min(corner.x + field.width, cell.width); ++x) {
      // Pixels inside the letter's edge, negative outside. With a margin of 6 and a reach of 8, a
      // value of 64 gives -4: full outline and no ink.
      const float depth = static_cast<float>((*field.At(x - corner.x, y - corner.y) - 128) * reach) / 128;
      const Vec4 outline = Premultiplied(style.outline) * Clamp01(depth + margin + 0.5f);
      const Vec4 color = Lerp(outline, ink, Clamp01(depth + 0.5f));
      for (int c = 0; c < 4; ++c) cell.At(x, y)[c] = static_cast<std::uint8_t>(color[c] * 255 + 0.5f);
    }
  }
  return cell;
}

}  // namespace

GlyphSheet GlyphSheet::Paint(std::string_view characters, const Style& style) {
  GlyphSheet sheet;
  std::vector<std::pair<glm::ivec2, Bitmap>> placed;
  glm::ivec2 corner(kGutter);
  int sheet_height = kGutter;
  for (const char32_t character : DecodeUtf8(characters)) {
    const Glyph glyph = Fonts::Find(character, FontWeight::Heavy, TextLanguage::English);
    const int advance = static_cast<int>(std::ceil(Fonts::Advance(glyph) * style.pixelsPerEm));
    Bitmap cell = PaintCell(glyph, style, advance);
    // Starts a new shelf. As all cells are equally high, sheet_height is already its bottom: cells
    // 82 high at y 4 put the next shelf at 4 + 82 + 4 = 90.
    if (corner.x + cell.width + kGutter > kSheetWidth) corner = {kGutter, sheet_height};
    sheet_height = corner.y + cell.height + kGutter;
    sheet.cells.push_back({character, {}, cell.width, cell.height, advance});
    placed.emplace_back(corner, std::move(cell));
    corner.x += sheet.cells.back().width + kGutter;
  }

  sheet.bitmap = Bitmap(kSheetWidth, sheet_height, 4);
  const Vec2 size(kSheetWidth, sheet_height);
  // placed and sheet.cells were filled in step, so one index serves both.
  for (std::size_t i = 0; const auto& [at, cell] : placed) {
    sheet.bitmap.Paste(cell, at.x, at.y);
    sheet.cells[i++].uv = Rect::Between(Vec2(at) / size, Vec2(at.x + cell.width, at.y + cell.height) / size);
  }
  return sheet;
}

}  // namespace fh
