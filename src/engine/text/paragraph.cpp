/*
 * Breaks text into lines in two stages. The constructor finds and measures a glyph for each
 * visible character and marks where a line may start. Wrap then fills lines greedily from these
 * marks, and WrapEvenly repeats Wrap at smaller widths. The lines are spans into characters_, so
 * nothing is copied.
 */
#include "engine/text/paragraph.h"

#include "engine/text/utf8.h"

namespace fh {
namespace {

using Characters = std::span<const Paragraph::Character>;

constexpr std::u32string_view kNeverFirst =
    U"、。，．：；！？）］｝」』】》〉〕〗〙〛”’…・ー～ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶゝゞヽ"
    U"ヾ々％%!?,.:;)]}";
constexpr std::u32string_view kNeverLast = U"（［｛「『【《〈〔“‘([{+×";
// Rounding must not wrap a text that was measured to fit exactly.
constexpr float kSlack = 1e-3f;

bool IsAmong(char32_t character, std::u32string_view set) { return set.find(character) != set.npos; }

// Controls, joiners and variation selectors.
bool IsInvisible(char32_t character) {
  return (character < U' ' && character != U'\n') || (character >= 0x200b && character <= 0x200f) ||
         (character >= 0xfe00 && character <= 0xfe0f);
}

// Hangul is left out because Korean puts spaces between words. Emoji from U+1F300 up count as
// well, so a line may break on either side of them.
bool IsWrittenWithoutSpaces(char32_t character) {
  const bool is_hangul =
      (character >= 0xac00 && character <= 0xd7af) || (character >= 0x3130 && character <= 0x318f);
  return character >= 0x2e80 && !is_hangul;
}

// The prohibitions come first and overrule every permission. "well-known" may break after its
// hyphen, but "-5" may not, as digits sort before "A".
bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsSpace(after) || IsAmong(after, kNeverFirst) || IsAmong(before, kNeverLast)) return false;
  return before == U' ' || (before == U'-' && after >= U'A') || IsWrittenWithoutSpaces(before) ||
         IsWrittenWithoutSpaces(after);
}

// The width is summed afresh, since the pen in Wrap() also counts the spaces that are dropped
// here.
Paragraph::Line Trimmed(Characters characters) {
  while (!characters.empty() && IsSpace(characters.back().code))
    characters = characters.first(characters.size() - 1);
  float width = 0;
  for (const Paragraph::Character& character : characters) width += character.advance;
  return {characters, width};
}

}  // namespace

Paragraph::Paragraph(std::string_view text, FontWeight weight, TextLanguage language) {
  for (const char32_t code : DecodeUtf8(text)) {
    if (IsInvisible(code)) continue;
    // A line break borrows the glyph of a space but keeps its own code, by which Wrap() knows it.
    const Glyph glyph = Fonts::Find(code == U'\n' ? U' ' : code, weight, language);
    const bool may_start_line = !characters_.empty() && MayBreakBetween(characters_.back().code, code);
    characters_.push_back({code, glyph, Fonts::Advance(glyph), may_start_line});
  }
}

float Paragraph::LongestWord() const {
  float longest = 0;
  float word = 0;
  for (const Character& character : characters_) {
    if (character.mayStartLine || character.code == U'\n') word = 0;
    word += character.advance;
    // Spaces after a word add nothing to the result, as they are trimmed from the end of a line.
    if (!IsSpace(character.code)) longest = std::max(longest, word);
  }
  return longest;
}

// Needs at > start. With characters one em wide and a width of 5, "一二三四五六。" would leave "六。"
// alone, so the break moves from 5 to 4 and the last line becomes "五六。".
std::size_t Paragraph::EarlierIfLastLineIsLone(std::size_t start, std::size_t at, float width) const {
  // A single ideograph or kana, with only its closing punctuation after it, up to the end of the text or its
  // line, makes a poor last line: it takes the character before it along if the two fit.
  if (!IsWrittenWithoutSpaces(characters_[at].code)) return at;
  std::size_t end = at + 1;
  for (; end < characters_.size() && characters_[end].code != U'\n'; ++end) {
    if (!IsAmong(characters_[end].code, kNeverFirst) && !IsSpace(characters_[end].code)) return at;
  }
  std::size_t earlier = at - 1;
  while (earlier > start && !characters_[earlier].mayStartLine) --earlier;
  // Breaking at start would leave an empty line, and Wrap() would not advance.
  if (earlier == start) return at;
  return Trimmed(Characters().subspan(earlier, end - earlier)).width <= width + kSlack ? earlier : at;
}

Paragraph::Lines Paragraph::Wrap(float width) const {
  Lines result;
  std::size_t start = 0;
  const auto end_line = [&](std::size_t end) {
    result.lines.push_back(Trimmed(Characters().subspan(start, end - start)));
    result.width = std::max(result.width, result.lines.back().width);
    start = end;
  };

  std::size_t last_break = 0;
  float pen = 0;
  for (std::size_t i = 0; i < characters_.size();) {
    const Character& character = characters_[i];
    if (character.mayStartLine) last_break = i;
    if (character.code == U'\n') {
      // The line break belongs to the line that it ends, so a text that ends with one gets an
      // empty line after it.
      end_line(++i);
      // Spaces may run past the width because they are trimmed. A line takes at least one
      // character, however narrow the width, so the loop moves on.
      pen = 0;
    } else if (i > start && !IsSpace(character.code) && pen + character.advance > width + kSlack) {
      if (last_break > start) {
        // Goes back to the break, and the characters after it are measured again for the next
        // line.
        i = EarlierIfLastLineIsLone(start, last_break, width);
      } else {
        result.splitsWord = true;
      }
      end_line(i);
      pen = 0;
    } else {
      pen += character.advance;
      ++i;
    }
  }
  // Adds the rest, and for an empty text its one empty line.
  end_line(characters_.size());
  return result;
}

Paragraph::Lines Paragraph::WrapEvenly(float width) const {
  constexpr float kStep = 0.25f;
  Lines best = Wrap(width);
  // Each round starts from the width actually used, less a step, so the widest line has to give
  // something up. It ends when that costs another line, splits a word or gains nothing, and the
  // last good result stands.
  while (best.lines.size() > 1 && !best.splitsWord) {
    Lines narrower = Wrap(best.width - kStep);
    if (narrower.lines.size() > best.lines.size() || narrower.splitsWord || narrower.width >= best.width)
      break;
    best = std::move(narrower);
  }
  return best;
}

}  // namespace fh
