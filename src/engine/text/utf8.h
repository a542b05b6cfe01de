// Texts are UTF-8 everywhere. A malformed byte reads as one replacement character, never as an error.
#pragma once

#include <string>
#include <string_view>

namespace fh {

std::u32string DecodeUtf8(std::string_view text);
int CharacterCount(std::string_view text);
// The whole text when it has no more than `count` characters.
std::string_view FirstCharacters(std::string_view text, int count);
// Empty, or nothing but white space of any script.
bool IsBlank(std::string_view text);
bool IsSpace(char32_t character);

}  // namespace fh
