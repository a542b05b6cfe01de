/*
 * Builds the card collection anew at each opening. The visible cards are grouped by type, and each
 * group gets a copied heading and a copied holder, into which its cards are copied from one
 * template. The saved list of unseen cards feeds the new marks and is emptied in the same pass.
 * The red dot depends on the shop's boxes, not on this list.
 */
#include "game/progression/cards/card_form.h"

#include <map>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/second_common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/foundation/utilities/collections.h"
#include "game/mainscreen/shop/shop_boxes.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/cards/card_draw.h"
#include "game/progression/cards/item_upgrade.h"

namespace fh {
namespace {

// The map yields the groups in ascending order of type. A group comes into being with its first
// card, so none is empty, and Size relies on that when it takes the heading from `front()`. The
// pointers lead into the table's own rows.
std::map<int, std::vector<const DRCardInfo*>> VisibleCardsByType() {
  std::map<int, std::vector<const DRCardInfo*>> groups;
  for (const DRCardInfo& card : Table<DRCardInfo>()) {
    if (card.Hidden != 1 && IsCardOfThisVenue(card)) groups[card.Type].push_back(&card);
  }
  return groups;
}

Object& ShowCopy(const Object& original, Object& parent) {
  Object& copy = original.CloneInactive(&parent);
  copy.SetActive(true);
  return copy;
}

}  // namespace

void CardForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(scroll);
  FIELD(grid);
  FIELD(redPoint);
  FIELD(itemTittle);
  FIELD(itemGroup);
  FIELD(itemUpgrade);
  HANDLER(OnClickCloseBtn);
  HANDLER(OnClickContinueBtn);
}

void CardForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  Size();
  scroll->SetNormalizedPosition(1);
  redPoint->SetActive(ShopBoxes::RedShop());
}

void CardForm::Size() {
  EmptyCardList(*grid);
  // Takes the marks and clears the saved list in one step, so a card marked new at this opening is
  // not marked at the next.
  const std::vector<int> unseen = std::exchange(GameEntry::SettingMgr().SecondCommon.Game_NewShowCards, {});
  for (const auto& [type, rows] : VisibleCardsByType()) {
    ShowCopy(*itemTittle, *grid).GetInChildren<Text>()->SetKey(rows.front()->Typedesc);
    Object& group = ShowCopy(*itemGroup, *grid);
    for (const DRCardInfo* row : rows) {
      const CardState card = CardState::Of(row->Id);
      ItemUpgrade& view = itemUpgrade->CopyFor(card, group);
      view.SetGrey(!card.IsOwned());
      // A card already at its highest level gets no new mark, even if it was among the unseen.
      view.newObj->SetActive(!card.isMax && Contains(unseen, card.id));
    }
  }
}

void CardForm::OnClickContinueBtn() {
  PlaySound(SoundId::Click);
  CloseForm(false);
  OpenUIForm(UIFormId::Shop);
}

}  // namespace fh
