// The game's one way to a text in the player's language, and its language switch.
#pragma once

#include <fmt/core.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "framework/localization/localization_component.h"
#include "game/sports/sport_enum.h"

namespace fh {

enum class MarketingEnum;

// Puts the arguments in the places of {0} to {9}. Every other brace stays as it is, and so does a place
// without an argument; an argument is never searched for places itself.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> arguments);

class LocalizationMgrComponent : public FrameworkComponent {
 public:
  // An unknown key is its own text.
  std::string GetString(std::string_view key) const;
  // With its places filled: `GetString("TimeM", minutes)`. A mistake in a translation cannot make it fail.
  template <class... Arguments>
  std::string GetString(std::string_view key, const Arguments&... arguments) const {
    return FillPlaceholders(GetString(key), std::array{fmt::format("{}", arguments)...});
  }

  fh::Language Language() const { return m_Language; }
  // A language that the game has no texts for shows English.
  void SetLanguage(fh::Language language);
  static std::string_view GetLanguageString(fh::Language language);

  // Empty for what is no sport, or no activity.
  std::string GetSportName(SportEnum sport) const;
  std::string GetMarketingActivityName(MarketingEnum activity) const;
  // Any rank but 2 and 3 reads as the first.
  std::string GetSportMatchRankName(int rank) const;

 private:
  fh::Language m_Language = fh::Language::Unspecified;
};

}  // namespace fh
