/*
 * Checks text from bytes to screen: decoding, choice of glyphs, line breaking, packing into atlas
 * pages, and the dictionary of translations. Shape makes a paragraph and CodesOf reduces its
 * wrapped lines to their characters, so expected lines can be written as plain strings. Widths are
 * measured from sample text, which keeps font metrics out of the tests. The dictionary test writes
 * files of its own and announces the errors it expects before it asks for a word.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/platform/temporary_folder.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/paragraph.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

namespace fh {
namespace {

using testing::ElementsAre;

class Texts : public EngineTest {
 protected:
  static std::vector<std::u32string> CodesOf(const Paragraph::Lines& wrapped) {
    std::vector<std::u32string> lines;
    for (const Paragraph::Line& line : wrapped.lines) {
      // Added before the characters are looked at, so an empty line stays in the result as an
      // empty string.
      lines.emplace_back();
      for (const Paragraph::Character& character : line.characters) lines.back() += character.code;
    }
    return lines;
  }

  static Paragraph Shape(std::string_view text) { return {text, FontWeight::Normal, TextLanguage::English}; }
};

TEST_F(Texts, LinesBreakWhereEachScriptAllows) {
  struct Case {
    std::string text;
    // The lines are as wide as this.
    std::string ruler;
    std::vector<std::u32string> lines;
  };
  // Spaces at a break vanish. A closing mark or a repeat mark may not begin a line, nor an opening
  // bracket end one, so a neighbour moves with it: '馆。好', '「场」', 'こゝ'. Though 'あいうえ' would fit,
  // 'え' goes down to join 'お。'. '1.25K' and Korean words stay whole; a word wider than the line is
  // cut, as in 0000 and 000.
  const Case cases[] = {
      {"one two three", "one two th", {U"one two", U"three"}},
      {"one two three", "one two three", {U"one two three"}},
      {"a\n\nb", "wide enough", {U"a", U"", U"b"}},
      {"升级你的场馆", "升级你的", {U"升级你的", U"场馆"}},
      {"升级场馆。好", "升级场馆", {U"升级场", U"馆。好"}},
      {"看看看「场」", "看看看看", {U"看看看", U"「场」"}},
      {"顾客进门要买票，每玩一场也会付钱。",
       "顾客进门要买票，",
       {U"顾客进门要买票，", U"每玩一场也会", U"付钱。"}},
      {"ここゝろ", "ここ", {U"こ", U"こゝ", U"ろ"}},
      {"あいうえお。\nか", "あいうえ", {U"あいう", U"えお。", U"か"}},
      {"收益1.25K金币", "收益1.2", {U"收益", U"1.25K", U"金币"}},
      {"경기장 이름은", "경기장 이름", {U"경기장", U"이름은"}},
      {"0000000", "0000", {U"0000", U"000"}},
      {"", "wide", {U""}},
  };
  for (const auto& [text, ruler, lines] : cases) {
    // Without a width, Wrap breaks only at line ends, so the ruler's width is that of its whole
    // text.
    EXPECT_EQ(CodesOf(Shape(text).Wrap(Shape(ruler).Wrap().width)), lines) << text;
  }
  // With no width at all each line still takes one character, or wrapping would never end: 2 + 4 +
  // 2 + 3 = 11 letters, without the spaces.
  EXPECT_EQ(Shape("no room at all").Wrap(0).lines.size(), 11u);
}

TEST_F(Texts, EvenWrappingLeavesNoWordAlone) {
  // Room for three words. Filling line by line would leave 3 + 1; the even way gives 2 + 2.
  const float width = Shape("00 00 00").Wrap().width;
  EXPECT_THAT(CodesOf(Shape("00 00 00 00").WrapEvenly(width)), ElementsAre(U"00 00", U"00 00"));
}

TEST_F(Texts, EveryLanguageShowsEveryScriptInItsOwnForms) {
  std::set<Glyph> forms_of_one_ideograph;
  for (int column = 0; column < kTextLanguageCount; ++column) {
    const auto language = static_cast<TextLanguage>(column);
    for (const char32_t character : std::u32string(U"Aé×场館あ경🏀")) {
      const Glyph glyph = Fonts::Find(character, FontWeight::Heavy, language);
      EXPECT_FALSE(glyph.IsMissing()) << column << ' ' << static_cast<int>(character);
      EXPECT_EQ(glyph.IsEmoji(), character == U'🏀');
    }
    // A private use character, for which no font is expected to have a glyph.
    EXPECT_TRUE(Fonts::Find(U'\U0010FFF0', FontWeight::Normal, language).IsMissing());
    // Chinese, Japanese and Korean print draw this one code point differently. The set keeps equal
    // glyphs once, so its size is the number of forms.
    forms_of_one_ideograph.insert(Fonts::Find(U'直', FontWeight::Normal, language));
  }
  EXPECT_EQ(forms_of_one_ideograph.size(), 4u);
}

TEST_F(Texts, MalformedBytesAreOneCharacterEachAndNeverSplitAGoodOne) {
  // The literal is split because a hex escape takes in all hex digits that follow, and 'b' is one.
  // The last two bytes begin a character of three; together they give one replacement, not two.
  EXPECT_EQ(DecodeUtf8("a\xff"
                       "b\xe5\x9c"),
            U"a\uFFFDb\uFFFD");
  EXPECT_EQ(FirstCharacters("场馆🏀!", 3), "场馆🏀");
  EXPECT_TRUE(IsBlank(" \t\u3000"));
  EXPECT_FALSE(IsBlank(" a"));
}

TEST_F(Texts, TheAtlasKeepsGlyphsApartAcrossPages) {
  GlyphAtlas atlas;
  std::vector<GlyphAtlas::Entry> entries;
  for (char32_t character = U'一'; character < U'一' + 400; ++character) {
    const auto& entry = atlas.Get(Fonts::Find(character, FontWeight::Normal, TextLanguage::English), 20);
    // Clipping to the unit square changes nothing only if the glyph lies fully on its page.
    ASSERT_EQ(entry.uv.Intersection({0, 0, 1, 1}), entry.uv);
    for (const GlyphAtlas::Entry& other : entries) {
      // The same place may be used again on another page, so overlap counts only within one.
      ASSERT_TRUE(other.page != entry.page || other.uv.Intersection(entry.uv).IsEmpty());
    }
    entries.push_back(entry);
  }
  // Shows that 400 glyphs did spill over the first page; otherwise the check across pages would
  // have tested nothing.
  EXPECT_GT(entries.back().page, 0);
}

TEST_F(Texts, FilesMakeOneDictionaryAndBadLinesAreNamed) {
  const TemporaryFolder assets;
  Assets::SetFolder(assets.Path());
  std::filesystem::create_directories(Assets::PathOf("Assets/GameMain/Localizations/More"));
  // A key and five texts, parted by tabs. The backslash and n in the file become a line break, the
  // line with # is skipped, and the carriage return must not stick to the last text.
  std::ofstream(Assets::PathOf("Assets/GameMain/Localizations/A.txt"))
      << "# Words\nHi\tHi\\nyou\t嗨\t嗨\tやあ\t안녕\r\n";
  std::ofstream(Assets::PathOf("Assets/GameMain/Localizations/More/B.txt"))
      << "Hi\t1\t2\t3\t4\t5\nShort\t1\t2\t3\t4\nBye\t1\t2\t3\t4\t5";
  // A.txt is read first, so the second 'Hi' is blamed on B.txt and the first one keeps its texts.
  // 'Short' has four texts and is left out.
  errors.Expect("B.txt:1: the key 'Hi' is there twice");
  errors.Expect("B.txt:2: expected a key and 5 texts");

  EXPECT_THAT(Localization::Keys(), ElementsAre("Bye", "Hi"));
  EXPECT_EQ(Localization::Translate("Hi"), "Hi\nyou");
  Localization::SetLanguage("Korean");
  // An unknown language leaves the one chosen before in place.
  Localization::SetLanguage("German");
  EXPECT_EQ(Localization::Translate("Hi"), "안녕");
  // A key without an entry is shown as it is and noted among the missing ones.
  EXPECT_EQ(Localization::Translate("Short"), "Short");
  EXPECT_THAT(Localization::MissingKeys(), ElementsAre("Short"));
}

}  // namespace
}  // namespace fh
