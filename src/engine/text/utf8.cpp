/*
 * Turns UTF-8 bytes into code points and answers questions about characters. TakeCharacter does
 * the reading for all of it: it shortens the view it is given, so repeated calls walk through a
 * text, either to collect the characters or just to find where one ends. The functions share no
 * state.
 */
#include "engine/text/utf8.h"

#include <algorithm>
#include <bit>

namespace fh {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // One leading 1 bit marks a continuation byte without a start, and no sequence is longer than
  // four bytes.
  if (length == 1 || length > 4) return kReplacement;
  // Keeps the payload bits of the lead. E2 82 AC has length 3, so the mask is 0x0f and the value
  // grows from 0x2 over 0x82 to 0x20AC.
  char32_t character = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence off is not consumed, so E2 82 41 reads as a replacement
    // character and then "A".
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters.push_back(TakeCharacter(text));
  return characters;
}

int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

std::string_view FirstCharacters(std::string_view text, int count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  // The result points into the caller's text and ends between characters: two characters of "aéb"
  // are three bytes. A count of 0 or less gives an empty view.
  return text.substr(0, text.size() - rest.size());
}

bool IsBlank(std::string_view text) { return std::ranges::all_of(DecodeUtf8(text), IsSpace); }

bool IsSpace(char32_t character) {
  constexpr std::u32string_view kSpaces = U" \t\n\v\f\r\u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return kSpaces.find(character) != kSpaces.npos || (character >= U'\u2000' && character <= U'\u200A');
}

}  // namespace fh
