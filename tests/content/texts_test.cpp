/*
 * Checks the localized texts from two sides. The first test goes through the keys and compares
 * placeholders and glyphs across the languages. The second scans the program's sources with
 * regular expressions for keys written as literals and expects each one it finds to exist.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "content/content_test.h"
#include "engine/core/assets.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace fh {
namespace {

// Returns copies without duplicates, so the result may outlive the text. KeysNamedIn relies on
// this when it passes a temporary.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern, int group = 0) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, group), std::sregex_token_iterator()};
}

std::set<std::string> Placeholders(const std::string& text) {
  // Also catches an unclosed "{0" and a lone "}", so that a damaged placeholder shows up in the
  // comparison instead of vanishing.
  static const std::regex kBraces(R"(\{[^}]*\}?|\})");
  return Matches(text, kBraces);
}

bool HasGlyph(char32_t character, TextLanguage language) {
  // This selector only asks for the emoji form of the character before it and needs no glyph
  // itself.
  constexpr char32_t kEmojiStyleSelector = 0xfe0f;
  return IsSpace(character) || character == kEmojiStyleSelector ||
         !Fonts::Find(character, FontWeight::Normal, language).IsMissing();
}

// The literals that are the whole first argument of a text lookup, or one of its alternatives.
std::set<std::string> KeysNamedIn(const std::string& source) {
  // Group 1 is the first argument, which may contain calls one level deep, as in won() ? "A" :
  // "B".
  static const std::regex kLookup(
      R"re((?:GetString|SetKey|Translate|\bKey|Localized?)\(((?:[^(),;"]|\([^()]*\)|"\w+")+)[,)])re");
  // These calls read other stores, so their names are cut out first. What is left, ("D"), no
  // longer looks like a lookup.
  static const std::regex kOtherStores(R"re((Preferences::|DataNode\(\)\.)GetString)re");
  // A literal must fill a whole alternative, so "C" + n yields nothing. The colon after "A" is
  // only looked at, not consumed, so it can still introduce "B".
  static const std::regex kLiteral(R"re((?:^|[?:])\s*"(\w+)"\s*(?=$|:))re");
  std::set<std::string> keys;
  for (const std::string& argument : Matches(std::regex_replace(source, kOtherStores, ""), kLookup, 1)) {
    keys.merge(Matches(argument, kLiteral, 1));
  }
  return keys;
}

// A line that lacks one of its five texts, or repeats a key, is logged as an error, and so fails this too.
TEST_F(Content, EveryKeyHasFiveTextsWithTheSamePlaceholdersAndGlyphsForAll) {
  const std::vector<std::string> keys = Localization::Keys();
  ASSERT_THAT(keys, testing::Contains("DefaultName"));
  for (const std::string& key : keys) {
    // English sets the standard for the other languages.
    const std::set<std::string> places = Placeholders(Localization::Translate(key, TextLanguage::English));
    EXPECT_THAT(places, testing::Each(testing::MatchesRegex(R"(\{[0-9]\})"))) << key;
    for (int column = 0; column < kTextLanguageCount; ++column) {
      const auto language = static_cast<TextLanguage>(column);
      const std::string text = Localization::Translate(key, language);
      // Sets are compared, so a translation may reorder or repeat placeholders: "{1} of {0}"
      // matches "{0} of {1}".
      EXPECT_EQ(Placeholders(text), places) << key << ": " << text;
      for (const char32_t character : DecodeUtf8(text)) {
        EXPECT_TRUE(HasGlyph(character, language))
            << key << ": U+" << std::hex << static_cast<int>(character);
      }
    }
  }
}

TEST_F(Content, EveryKeyThatTheCodeNamesExists) {
  // Tries the patterns on a small sample first, since patterns that find nothing would let the
  // scan below pass.
  ASSERT_THAT(
      KeysNamedIn(R"(GetString(won() ? "A" : "B", "x"); GetString("C" + n); Preferences::GetString("D");)"),
      testing::ElementsAre("A", "B"));

  const auto sources = std::filesystem::path(Assets::Folder()) / "../src";
  for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
    if (!file.is_regular_file()) continue;
    std::ostringstream source;
    source << std::ifstream(file.path()).rdbuf();
    for (const std::string& key : KeysNamedIn(source.str())) ExpectText(key, file.path().filename().string());
  }
}

}  // namespace
}  // namespace fh
