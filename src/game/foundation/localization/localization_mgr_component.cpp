/*
 * Turns text keys into translated text and fills numbered places in it with arguments. The
 * formatting GetString in the header translates first and then hands the pattern to
 * FillPlaceholders, while the name lookups choose a key and translate it as it is. SetLanguage
 * maps the game's language to one that has texts and passes that one's name to the text engine.
 */
#include "game/foundation/localization/localization_mgr_component.h"

#include "engine/text/localization.h"
#include "game/foundation/settings/venue_settings.h"

namespace fh {
namespace {

constexpr std::size_t kPlaceLength = std::string_view("{0}").size();

// The argument for the place that the text starts with, or null.
const std::string* ArgumentAt(std::string_view text, std::span<const std::string> arguments) {
  // The length test comes first, since it makes the reads of text[1] and text[2] valid near the
  // end of a pattern.
  if (text.size() < kPlaceLength || text[0] != '{' || text[2] != '}') return nullptr;
  const int index = text[1] - '0';
  // "{2}" with two arguments gives index 2, which fails 2 < 2 and yields null. std::ssize is
  // signed, so the comparison with an int mixes no signs.
  return index >= 0 && index <= 9 && index < std::ssize(arguments) ? &arguments[index] : nullptr;
}

TextLanguage ToTextLanguage(Language language) {
  switch (language) {
    case Language::ChineseSimplified: return TextLanguage::ChineseSimplified;
    case Language::ChineseTraditional: return TextLanguage::ChineseTraditional;
    case Language::Japanese: return TextLanguage::Japanese;
    case Language::Korean: return TextLanguage::Korean;
    default: return TextLanguage::English;
  }
}

}  // namespace

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> arguments) {
  std::string text;
  while (!pattern.empty()) {
    const std::string* argument = ArgumentAt(pattern, arguments);
    text += argument != nullptr ? *argument : pattern.substr(0, 1);
    // A filled place is skipped whole, three characters; otherwise one character is copied and the
    // search goes on from the next. "{0}/{1}" with "{1}" and "5" gives "{1}/5", because the scan
    // moves over the pattern and not over the result.
    pattern.remove_prefix(argument != nullptr ? kPlaceLength : 1);
  }
  return text;
}

std::string LocalizationMgrComponent::GetString(std::string_view key) const {
  return Localization::Translate(key);
}

void LocalizationMgrComponent::SetLanguage(fh::Language language) {
  // The language asked for is kept even where the texts fall back to English.
  m_Language = language;
  Localization::SetLanguage(GetLanguageString(language));
}

std::string_view LocalizationMgrComponent::GetLanguageString(fh::Language language) {
  // The value of the TextLanguage is the index, so the table of names must keep the order of that
  // enum.
  return kTextLanguageNames[static_cast<int>(ToTextLanguage(language))];
}

std::string LocalizationMgrComponent::GetSportName(SportEnum sport) const {
  // Fencing's key is "Fence"; the other sports use their SportName as the key.
  if (sport == SportEnum::Fencing) return GetString("Fence");
  return IsSport(sport) ? GetString(SportName(sport)) : "";
}

std::string LocalizationMgrComponent::GetMarketingActivityName(MarketingEnum activity) const {
  switch (activity) {
    case MarketingEnum::Press: return GetString("Press");
    case MarketingEnum::Radio: return GetString("Radio");
    case MarketingEnum::TV: return GetString("TV");
    case MarketingEnum::Network: return GetString("Network");
    default: return "";
  }
}

std::string LocalizationMgrComponent::GetSportMatchRankName(int rank) const {
  switch (rank) {
    case 2: return GetString("Rank2");
    case 3: return GetString("Rank3");
    default: return GetString("Rank1");
  }
}

}  // namespace fh
