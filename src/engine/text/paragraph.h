// A Paragraph is a text turned into glyphs, ready to be broken into lines at any width; it needs no window.
// Latin and Korean break between words, Chinese and Japanese between characters but never so that closing
// punctuation starts a line, nor one character is left alone on the last. Every character is shown as it is:
// there is no markup. Lengths are in ems.
#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/fonts.h"

namespace fh {

class Paragraph {
 public:
  static constexpr float kLineHeight = 1.25f;
  // Below the middle of its line, so that capitals and ideographs look centred.
  static constexpr float kBaselineDrop = 0.37f;
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  struct Character {
    char32_t code;
    Glyph glyph;
    float advance;
    bool mayStartLine;
  };

  struct Line {
    // Without the spaces at its end. Valid as long as the paragraph.
    std::span<const Character> characters;
    float width;
  };

  struct Lines {
    std::vector<Line> lines;
    float width = 0;
    // A word was longer than a whole line.
    bool splitsWord = false;

    float Height() const { return static_cast<float>(lines.size()) * kLineHeight; }
  };

  Paragraph() = default;
  Paragraph(std::string_view text, FontWeight weight, TextLanguage language);

  std::span<const Character> Characters() const { return characters_; }
  // The least width at which no word is split.
  float LongestWord() const;
  // An empty text has one empty line.
  Lines Wrap(float width = kUnlimited) const;
  // As many lines as Wrap() gives, but of even length, so that no word is left alone on the last.
  Lines WrapEvenly(float width) const;

 private:
  // Where the line from start should end instead of at, a break that Wrap() chose.
  std::size_t EarlierIfLastLineIsLone(std::size_t start, std::size_t at, float width) const;

  std::vector<Character> characters_;
};

}  // namespace fh
