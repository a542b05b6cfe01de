/*
 * Copies a card's numbers from the card manager into a plain value, then words the effect from
 * that copy's own level.
 */
#include "game/progression/cards/card_state.h"

#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/progression/cards/card_mgr_component.h"

namespace fh {

CardState CardState::Of(int card_id) {
  const CardMgrComponent& cards = GameEntry::CardMgr();
  return {card_id, cards.GetLevel(card_id), cards.GetExp(card_id), cards.GetNeedExp(card_id),
          cards.GetUpgradeProgressIsMax(card_id)};
}

std::string CardState::EffectText() const {
  const DRCardInfo* row = Table<DRCardInfo>().GetDataRow(id);
  // The effect grows linearly: level 3 with a RewardNum of 5 puts 15 into the text.
  return row != nullptr ? GameEntry::LocalizationMgr().GetString(row->Desc, level * row->RewardNum) : "";
}

}  // namespace fh
