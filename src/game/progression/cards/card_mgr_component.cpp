/*
 * Keeps card levels and experience in the saved settings, keyed by the card's id as text, and
 * derives effects from them. Experience comes in through SetUpgradeExp, which pays for levels out
 * of the stored amount and has SetUpgrade write them. GetLevel holds the saved level between 0 and
 * the cap for the methods that build on it.
 */
#include "game/progression/cards/card_mgr_component.h"

#include <algorithm>

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/second_common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/progression_rows.h"

namespace fh {
namespace {

SecondCommonSetting& Saved() { return GameEntry::SettingMgr().SecondCommon; }

const DRCardInfo* Row(int card_id) { return Table<DRCardInfo>().GetDataRow(card_id); }

}  // namespace

float CardMgrComponent::GetEffectCoefficient(int card_id) const {
  const DRCardInfo* row = Row(card_id);
  // The effect grows in step with the level: level 3 with a RewardNum of 2 gives 6, and level 0
  // gives nothing.
  return row != nullptr ? static_cast<float>(GetLevel(card_id) * row->RewardNum) : 0;
}

float CardMgrComponent::GetEffectCoefficient4SportProfit(SportEnum sport) const {
  return GetEffectCoefficient(CardId::SportProfit(sport));
}

float CardMgrComponent::GetEffectCoefficient4SportTime(SportEnum sport) const {
  return GetEffectCoefficient(CardId::SportTime(sport));
}

int CardMgrComponent::GetLevel(int card_id) const {
  // A saved level beyond the cap could take a price or a time below zero.
  return std::max(std::min(Saved().GetupgradeLv(std::to_string(card_id)), GetMaxLevel()), 0);
}

int CardMgrComponent::GetMaxLevel() const {
  // One cap serves all cards, taken from the row with the highest id. An empty table makes it 0.
  const DRCardInfo* last = Table<DRCardInfo>().MaxIdDataRow();
  return last != nullptr ? last->MaxLevel : 0;
}

int CardMgrComponent::GetExp(int card_id) const { return Saved().GetupgradeExp(std::to_string(card_id)); }

int CardMgrComponent::GetNeedExp(int card_id) const {
  const DRCardInfo* row = Row(card_id);
  const int level = GetLevel(card_id);
  // NeedExp is indexed by the current level, so its first entry is the price of level 1. A result
  // of 0 means that no further level can be bought.
  if (row == nullptr || level >= GetMaxLevel() || level >= std::ssize(row->NeedExp)) return 0;
  return row->NeedExp[level];
}

float CardMgrComponent::GetUpgradeProgress(int card_id) const {
  if (GetUpgradeProgressIsMax(card_id)) return 1;
  const int needed = GetNeedExp(card_id);
  return needed > 0 ? static_cast<float>(GetExp(card_id)) / needed : 0;
}

bool CardMgrComponent::SetUpgradeExp(int card_id, int exp) {
  // A card at its cap or without a row is turned away before anything is stored.
  if (GetUpgradeProgressIsMax(card_id) || Row(card_id) == nullptr) return false;
  const int level_before = GetLevel(card_id);
  int& stored = Saved().upgradeExp[std::to_string(card_id)];
  stored += exp;
  // One gain can buy several levels: at level 0 with 5 stored, a gain of 30 makes 35, pays prices
  // of 10 and 20, and leaves 5 at level 2. The price is read again after each step because the
  // level has changed.
  for (int needed = GetNeedExp(card_id); needed > 0 && stored >= needed; needed = GetNeedExp(card_id)) {
    stored -= needed;
    SetUpgrade(card_id);
  }
  return GetLevel(card_id) > level_before;
}

void CardMgrComponent::SetUpgrade(int card_id) {
  if (GetUpgradeProgressIsMax(card_id)) return;
  const int level = GetLevel(card_id) + 1;
  Saved().upgradeLv[std::to_string(card_id)] = level;
}

}  // namespace fh
