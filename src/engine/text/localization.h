// The texts of the game in five languages, by key. They come from every .txt file below
// Assets/GameMain/Localizations, read at first use: one line for each key, with the key and its five texts
// between tabs, "\n" for a line break, and "#" before a comment line. A line with a text missing, or with a
// key that another line has, is logged as an error and left out.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"

namespace fh {

// In the order of the files' columns.
enum class TextLanguage { English, ChineseSimplified, ChineseTraditional, Japanese, Korean };

inline constexpr auto kTextLanguageNames = std::to_array<std::string_view>(
    {"English", "Chinese (Simplified)", "Chinese (Traditional)", "Japanese", "Korean"});
inline constexpr int kTextLanguageCount = kTextLanguageNames.size();

class Localization {
 public:
  // English at first.
  static TextLanguage CurrentLanguage();
  static std::string_view CurrentLanguageName();
  static bool HasLanguage(std::string_view name);
  // A name that is none of the five changes nothing.
  static void SetLanguage(std::string_view name);
  static void SetLanguage(TextLanguage language);
  static Signal<>& LanguageChanged();

  // An unknown key is its own text, and is remembered in MissingKeys().
  static std::string Translate(std::string_view key);
  static std::string Translate(std::string_view key, TextLanguage language);
  static bool HasKey(std::string_view key);
  static std::vector<std::string> Keys();
  static const std::set<std::string, std::less<>>& MissingKeys();

  // Adds the lines of one more file; `name` stands for it in errors.
  static void AddTexts(std::string_view lines, std::string_view name);
};

}  // namespace fh
