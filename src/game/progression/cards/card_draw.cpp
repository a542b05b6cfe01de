/*
 * Draws cards by weight from a filtered list and credits each at once. The constructor keeps ids
 * and weights in two lists with matching indexes, so a position picked by weight names the card.
 * Credit notes the card's state before and after the gain, and one save is requested after the
 * last draw.
 */
#include "game/progression/cards/card_draw.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/second_common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/foundation/utilities/collections.h"
#include "game/foundation/utilities/easy_code.h"
#include "game/progression/cards/card_mgr_component.h"

namespace fh {
namespace {

CardGain Credit(int card_id, int exp) {
  const CardState before = CardState::Of(card_id);
  std::vector<int>& unseen = GameEntry::SettingMgr().SecondCommon.Game_NewShowCards;
  // Ownership is judged by the state before the credit, which may change it. The Contains check
  // keeps an id that is still waiting to be seen from being listed twice.
  if (!before.IsOwned() && !Contains(unseen, card_id)) unseen.push_back(card_id);
  GameEntry::CardMgr().SetUpgradeExp(card_id, exp);
  return {before, CardState::Of(card_id), exp};
}

}  // namespace

bool IsCardOfThisVenue(const DRCardInfo& card) {
  return card.FarmId <= 0 || GameEntry::SettingMgr().SportGroup.IsOpened(ToSportEnum(card.FarmId));
}

CardDraw::CardDraw(std::span<const int> card_ids, std::span<const int> weights, int count, int exp_each)
    : count_(count), exp_each_(exp_each) {
  // The shorter list sets the length: of 5 ids with 4 weights, the fifth is left out.
  for (std::size_t i = 0; i < std::min(card_ids.size(), weights.size()); ++i) {
    const DRCardInfo* card = Table<DRCardInfo>().GetDataRow(card_ids[i]);
    if (card == nullptr || card->Hidden != 0 || !IsCardOfThisVenue(*card)) continue;
    card_ids_.push_back(card_ids[i]);
    weights_.push_back(weights[i]);
  }
}

std::vector<CardGain> CardDraw::DrawAndCredit() const {
  if (IsEmpty()) return {};
  if (std::ranges::max(weights_) <= 0) Log::Info("随机出错GetWeight");
  std::vector<CardGain> gains;
  for (int i = 0; i < count_; ++i)
    gains.push_back(Credit(card_ids_[EasyCode::GetWeight(weights_)], exp_each_));
  GameEntry::SettingMgr().SaveAtEndOfFrame();
  return gains;
}

}  // namespace fh
