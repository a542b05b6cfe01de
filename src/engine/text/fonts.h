// The installed fonts, found through fontconfig and each opened only when a character needs it: M PLUS for
// Latin and Japanese, Noto Sans CJK in the current language's forms, and Noto Color Emoji for pictures. Every
// language can show every character that any of them has. Lengths are in ems, Y up from the baseline.
#pragma once

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/math/math.h"
#include "engine/text/bitmap.h"
#include "engine/text/localization.h"

namespace fh {

// Its message names the font and the package that holds it.
class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class FontWeight { Normal, Heavy };
constexpr auto NamesOf(FontWeight) { return std::to_array<std::string_view>({"normal", "heavy"}); }

struct Glyph {
  std::uint16_t face = 0;
  // 0 is the box that stands for a character that no font has.
  std::uint16_t index = 0;

  bool IsMissing() const { return index == 0; }
  bool IsEmoji() const;
  auto operator<=>(const Glyph&) const = default;
};

struct GlyphPicture {
  // One channel of coverage; for an emoji, premultiplied RGBA.
  Bitmap bitmap;
  Rect place;
};

// Every function throws FontError when a font is not installed.
class Fonts {
 public:
  // For start-up, so that a missing font is found at once.
  static void Require();

  static Glyph Find(char32_t character, FontWeight weight, TextLanguage language);
  static Glyph FindEmoji(char32_t character);
  static float Advance(Glyph glyph);
  // An emoji has one size only, and ignores `pixels_per_em`.
  static GlyphPicture Render(Glyph glyph, int pixels_per_em);
};

}  // namespace fh
