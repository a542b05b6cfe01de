/*
 * Turns characters into glyphs, advances and pictures through FreeType, using font files that
 * fontconfig locates. The first call to reach Library::Get() locates every file in kFaceNames and
 * throws if one is absent, while a file is opened only once its face is asked for. Find chooses a
 * face and stores its number in the Glyph, which leads Advance and Render back to the same
 * FT_Face. That face and its single glyph slot are shared by all callers, so Render copies the
 * pixels out before it returns.
 */
#include "engine/text/fonts.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstring>
#include <memory>
#include <string>

namespace fh {
namespace {

// The values index kFaceNames, and through it files_ and faces_, so the order here and there must
// stay the same.
enum Face : std::uint16_t { kLatin, kLatinHeavy, kSimplified, kTraditional, kJapanese, kKorean, kEmoji };

struct FaceName {
  const char* family;
  const char* style;
  const char* package;
};

constexpr auto kFaceNames = std::to_array<FaceName>({
    {"M PLUS 2", "Bold", "fonts-mplus"},
    {"M PLUS 2", "ExtraBold", "fonts-mplus"},
    {"Noto Sans CJK SC", "Bold", "fonts-noto-cjk"},
    {"Noto Sans CJK TC", "Bold", "fonts-noto-cjk"},
    {"Noto Sans CJK JP", "Bold", "fonts-noto-cjk"},
    {"Noto Sans CJK KR", "Bold", "fonts-noto-cjk"},
    {"Noto Color Emoji", "Regular", "fonts-noto-color-emoji"},
});

// Below this lie letters, punctuation, arrows and signs such as (R), which are text even where an emoji
// exists.
constexpr char32_t kFirstPictograph = 0x2300;
constexpr char32_t kFirstEastAsian = 0x2e80;
// A little larger than the letters, and centred on their middle.
constexpr Rect kEmojiPlace{0.02f, -0.22f, 1.16f, 1.16f};
constexpr float kEmojiAdvance = 1.2f;

// The release function is part of the type, so an Owned pointer stores nothing but the pointer
// itself.
template <auto Release>
struct Releaser {
  void operator()(auto* pointer) const { Release(pointer); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

struct FontFile {
  std::string path;
  int index = 0;
};

// FcFontList gives only fonts that match the pattern, not the nearest substitute, so an empty set
// means that the font is absent. A config that failed to load ends in the same error.
FontFile Locate(FcConfig* config, const FaceName& name) {
  const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternBuild(
      nullptr, FC_FAMILY, FcTypeString, name.family, FC_STYLE, FcTypeString, name.style, nullptr));
  const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  const Owned<FcFontSet, FcFontSetDestroy> found(
      config != nullptr ? FcFontList(config, pattern.get(), wanted.get()) : nullptr);
  FcChar8* path = nullptr;
  if (!found || found->nfont == 0 ||
      FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
    throw FontError(fmt::format("The font \"{} {}\" is not installed. It is in the package {}.", name.family,
                                name.style, name.package));
  }
  // The path belongs to the font set, so it is copied into the FontFile before the set is released
  // on return.
  FontFile file{reinterpret_cast<const char*>(path)};
  // One collection file can hold several faces, and the index tells which one to open. It stays 0
  // if fontconfig gives none.
  FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
  return file;
}

// Holds nothing of a run, so it lasts as long as the process.
class Library {
 public:
  // Built on the first call. If the constructor throws, nothing is kept and the next call tries
  // again.
  static Library& Get() {
    static Library library;
    return library;
  }

  FT_Face Open(std::uint16_t face) {
    if (faces_[face] == nullptr &&
        FT_New_Face(free_type_.get(), files_[face].path.c_str(), files_[face].index, &faces_[face]) != 0) {
      throw FontError(fmt::format("The font file {} cannot be read.", files_[face].path));
    }
    return faces_[face];
  }

 private:
  // All faces are located before any is opened, so one missing font fails the first use of any
  // other. The configuration is needed only here and is released at the end.
  Library() {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    for (std::size_t i = 0; i < files_.size(); ++i) files_[i] = Locate(config.get(), kFaceNames[i]);
    FT_Library free_type = nullptr;
    if (FT_Init_FreeType(&free_type) != 0) throw FontError("FreeType cannot start.");
    free_type_.reset(free_type);
  }

  Owned<FT_LibraryRec_, FT_Done_FreeType> free_type_;
  std::array<FontFile, kFaceNames.size()> files_;
  // Null until Open() needs the face. They are not released one by one, since FT_Done_FreeType
  // takes the library's faces with it.
  std::array<FT_Face, kFaceNames.size()> faces_{};
};

// FreeType answers 0 for a character that the face lacks, which is just what Glyph::IsMissing()
// tests.
Glyph GlyphIn(Face face, char32_t character) {
  return {face, static_cast<std::uint16_t>(FT_Get_Char_Index(Library::Get().Open(face), character))};
}

Face EastAsianFace(TextLanguage language) {
  switch (language) {
    case TextLanguage::ChineseTraditional: return kTraditional;
    case TextLanguage::Japanese: return kJapanese;
    case TextLanguage::Korean: return kKorean;
    default: return kSimplified;
  }
}

// Centred in a square, since the font's pictures are a little wider than high.
Bitmap ColorPicture(const FT_Bitmap& source) {
  // The unpainted margin stays transparent. A picture of 136 by 128 gets a side of 136, left 0 and
  // top 4, so its first row lands in row 136 - 1 - 4 - 0 = 131, as rows here count from the
  // bottom.
  const int side = static_cast<int>(std::max(source.width, source.rows));
  Bitmap picture(side, side, 4);
  const int left = (side - static_cast<int>(source.width)) / 2;
  const int top = (side - static_cast<int>(source.rows)) / 2;
  for (int y = 0; y < static_cast<int>(source.rows); ++y) {
    for (int x = 0; x < static_cast<int>(source.width); ++x) {
      std::uint8_t* pixel = picture.At(left + x, side - 1 - top - y);
      // Rows are stepped by pitch, the distance in bytes between them, which need not equal the
      // width times 4.
      std::memcpy(pixel, source.buffer + y * source.pitch + x * 4, 4);
      // FreeType gives BGRA and the Bitmap holds RGBA, so blue and red change places.
      std::swap(pixel[0], pixel[2]);
    }
  }
  return picture;
}

Bitmap Coverage(const FT_Bitmap& source) {
  Bitmap coverage(static_cast<int>(source.width), static_cast<int>(source.rows), 1);
  // Turns the rows upside down as it copies. A glyph without ink, such as a space, has no pixels
  // for At() to point to, hence the test of the width.
  for (int y = 0; y < coverage.height && coverage.width > 0; ++y) {
    std::memcpy(coverage.At(0, coverage.height - 1 - y), source.buffer + y * source.pitch, coverage.width);
  }
  return coverage;
}

}  // namespace

bool Glyph::IsEmoji() const { return face == kEmoji; }

// Opening one face builds the Library, which locates all the others too.
void Fonts::Require() { Library::Get().Open(kLatin); }

// Tries the emoji face first from kFirstPictograph up, then the Latin and East Asian faces in an
// order set by character and language. In Korean, U+4E2D is looked for in kKorean before the Latin
// face, but "A" in the Latin face first. The weight changes only the Latin face.
Glyph Fonts::Find(char32_t character, FontWeight weight, TextLanguage language) {
  if (character >= kFirstPictograph) {
    if (const Glyph emoji = FindEmoji(character); !emoji.IsMissing()) return emoji;
  }
  const Face latin = weight == FontWeight::Heavy ? kLatinHeavy : kLatin;
  std::array order{latin, EastAsianFace(language)};
  // M PLUS has only the ideographs of Japanese, in their Japanese forms.
  if (character >= kFirstEastAsian && language != TextLanguage::Japanese) std::swap(order[0], order[1]);
  for (const Face face : order) {
    if (const Glyph glyph = GlyphIn(face, character); !glyph.IsMissing()) return glyph;
  }
  return {latin, 0};
}

Glyph Fonts::FindEmoji(char32_t character) { return GlyphIn(kEmoji, character); }

// Measured in font units, so the result does not depend on the pixel size that Render() last set
// on the shared face: 500 units of 1000 to the em give 0.5.
float Fonts::Advance(Glyph glyph) {
  if (glyph.IsEmoji()) return kEmojiAdvance;
  FT_Face face = Library::Get().Open(glyph.face);
  FT_Fixed advance = 0;
  FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
  return static_cast<float>(advance) / face->units_per_EM;
}

GlyphPicture Fonts::Render(Glyph glyph, int pixels_per_em) {
  FT_Face face = Library::Get().Open(glyph.face);
  const FT_GlyphSlot slot = face->glyph;
  if (glyph.IsEmoji()) {
    // Colour pictures come in fixed sizes, so the first of these is selected instead of setting a
    // size in pixels. If that fails, one transparent pixel stands in for the emoji.
    const bool is_loaded =
        FT_Select_Size(face, 0) == 0 && FT_Load_Glyph(face, glyph.index, FT_LOAD_COLOR) == 0;
    if (!is_loaded || slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {Bitmap(1, 1, 4), kEmojiPlace};
    return {ColorPicture(slot->bitmap), kEmojiPlace};
  }
  FT_Set_Pixel_Sizes(face, 0, pixels_per_em);
  // Hinting would bend the outline to the pixel grid of this one size, and an embedded bitmap
  // would bypass the outline altogether.
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
    return {};
  Bitmap coverage = Coverage(slot->bitmap);
  const Vec2 size(coverage.width, coverage.height);
  // bitmap_top is the height of the top edge above the baseline, so the bottom edge is that less
  // the height. With a top of 34, a height of 46 and 48 pixels to the em, it lies at -12 / 48 =
  // -0.25 ems.
  const Vec2 corner(slot->bitmap_left, slot->bitmap_top - coverage.height);
  const auto em = static_cast<float>(pixels_per_em);
  return {std::move(coverage), Rect::Between(corner / em, (corner + size) / em)};
}

}  // namespace fh
