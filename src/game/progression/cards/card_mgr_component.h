// Cards are lasting bonuses: each level of a card adds the same amount. The levels live in the saved game and
// survive rebirth, and no card ever passes the cap that all of them share.
#pragma once

#include "framework/framework_component.h"
#include "game/sports/sport_enum.h"

namespace fh {

// The cards that belong to no sport. The first and the two for double income count minutes, the rest percent.
namespace CardId {
inline constexpr int OfflineTime = 20;
inline constexpr int OfflineProfit = 21;
inline constexpr int DoubleIncomeTime = 22;
inline constexpr int DoubleIncomeLimit = 23;
inline constexpr int VendingGold = 24;
inline constexpr int SpectatorReward = 25;
inline constexpr int MatchReward = 26;
inline constexpr int CustomerRate = 27;  // and the investor's gold
inline constexpr int RebirthMultiple = 29;
inline constexpr int GateVolume = 30;
inline constexpr int MarketingPrice = 31;
inline constexpr int MatchCost = 32;
inline constexpr int SportLevelPrice = 33;
inline constexpr int RebirthPrice = 34;

constexpr int SportProfit(SportEnum sport) { return SportNumber(sport) - 1; }
constexpr int SportTime(SportEnum sport) { return SportProfit(sport) + kSportCount; }
}  // namespace CardId

class CardMgrComponent : public FrameworkComponent {
 public:
  // Level x bonus per level; 0 for an id that is no card's.
  float GetEffectCoefficient(int card_id) const;
  float GetEffectCoefficient4SportProfit(SportEnum sport) const;
  float GetEffectCoefficient4SportTime(SportEnum sport) const;

  // The effect as a factor on a reward or a rate, as a factor on a price or a time, and as seconds added.
  float BonusFactor(int card_id) const { return 1 + GetEffectCoefficient(card_id) / 100; }
  float DiscountFactor(int card_id) const { return 1 - GetEffectCoefficient(card_id) / 100; }
  float BonusSeconds(int card_id) const { return GetEffectCoefficient(card_id) * 60; }

  int GetLevel(int card_id) const;
  int GetMaxLevel() const;
  // Experience gathered towards the next level, and what that level takes: 0 when there is none.
  int GetExp(int card_id) const;
  int GetNeedExp(int card_id) const;
  float GetUpgradeProgress(int card_id) const;
  bool GetUpgradeProgressIsMax(int card_id) const { return GetLevel(card_id) >= GetMaxLevel(); }

  // Adds experience and spends it on levels; true when one was gained. A card at the cap takes none.
  bool SetUpgradeExp(int card_id, int exp);
  void SetUpgrade(int card_id);
};

}  // namespace fh
