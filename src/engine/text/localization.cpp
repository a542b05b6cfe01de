/*
 * Keeps one table from each key to its texts, indexed by TextLanguage, together with the current
 * language and the keys that were not found. Lookups go through Texts(), which reads the files on
 * its first call and feeds each to AddTexts. AddTexts stores through Texts() in turn, so the two
 * depend on a flag to end the recursion.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace fh {
namespace {

constexpr std::string_view kFolder = "Assets/GameMain/Localizations";

using Translations = std::array<std::string, kTextLanguageCount>;
using Dictionary = std::map<std::string, Translations, std::less<>>;

// The std::less<> of both containers lets them be searched by string_view without building a
// string.
struct State {
  bool has_read_files = false;
  Dictionary texts;
  std::set<std::string, std::less<>> missing_keys;
  TextLanguage language = TextLanguage::English;
  Signal<> language_changed;
};

RunState<State> state;

// Cuts the part before the separator off the front of text, and the separator with it. From "a,b"
// at a comma it returns "a" and leaves "b". Without a separator it returns everything and leaves
// text empty, so further calls return empty parts.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

std::string WithLineBreaks(std::string_view cell) {
  std::string text(cell);
  // Erasing the backslash moves the "n" to its place, where the line break overwrites it.
  for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.erase(at, 1)[at] = '\n';
  return text;
}

Dictionary& Texts() {
  // The flag is set before the reading starts, because AddTexts calls this function again for each
  // line that it stores.
  if (!std::exchange(state->has_read_files, true)) {
    for (const std::string& asset : Assets::List(kFolder, ".txt")) {
      if (const auto lines = Assets::Read(asset)) {
        Localization::AddTexts(*lines, asset);
      } else {
        Log::Error("{}: the file cannot be read", asset);
      }
    }
  }
  return state->texts;
}

}  // namespace

TextLanguage Localization::CurrentLanguage() { return state->language; }

std::string_view Localization::CurrentLanguageName() {
  return kTextLanguageNames[static_cast<int>(state->language)];
}

bool Localization::HasLanguage(std::string_view name) {
  return std::ranges::count(kTextLanguageNames, name) > 0;
}

void Localization::SetLanguage(std::string_view name) {
  if (!HasLanguage(name)) return;
  // The position of a name is taken as the enum value, so kTextLanguageNames and TextLanguage must
  // keep the same order.
  SetLanguage(
      static_cast<TextLanguage>(std::ranges::find(kTextLanguageNames, name) - kTextLanguageNames.begin()));
}

void Localization::SetLanguage(TextLanguage language) {
  // The new language is stored before the signal goes out, so listeners that translate get the new
  // texts. Setting the current language again emits nothing.
  if (std::exchange(state->language, language) != language) state->language_changed.Emit();
}

Signal<>& Localization::LanguageChanged() { return state->language_changed; }

std::string Localization::Translate(std::string_view key) { return Translate(key, state->language); }

std::string Localization::Translate(std::string_view key, TextLanguage language) {
  const auto found = Texts().find(key);
  if (found != Texts().end()) return found->second[static_cast<int>(language)];
  // An empty key yields an empty text and is not recorded as missing.
  if (!key.empty()) state->missing_keys.emplace(key);
  return std::string(key);
}

bool Localization::HasKey(std::string_view key) { return Texts().contains(key); }

std::vector<std::string> Localization::Keys() {
  std::vector<std::string> keys;
  for (const auto& entry : Texts()) keys.push_back(entry.first);
  return keys;
}

const std::set<std::string, std::less<>>& Localization::MissingKeys() { return state->missing_keys; }

void Localization::AddTexts(std::string_view lines, std::string_view name) {
  // Blank and comment lines are counted too, so that errors give the line's true number in the
  // file.
  for (int number = 1; !lines.empty(); ++number) {
    std::string_view line = TakeUntil(lines, '\n');
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;
    const std::string_view key = TakeUntil(line, '\t');
    Translations translations;
    for (std::string& text : translations) text = WithLineBreaks(TakeUntil(line, '\t'));
    // Too few columns leave empty translations, and too many leave a rest in line. With four texts
    // the fifth is empty, and with six the sixth remains.
    if (key.empty() || !line.empty() || std::ranges::count(translations, "") > 0) {
      // The first text stored for a key stays, whichever file it came from.
      Log::Error("{}:{}: expected a key and {} texts between tabs", name, number, kTextLanguageCount);
    } else if (!Texts().emplace(key, std::move(translations)).second) {
      Log::Error("{}:{}: the key '{}' is there twice", name, number, key);
    }
  }
}

}  // namespace fh
