/*
 * Fills a scroll list with the cards of one box. The box type picks both the heading to show and
 * the table row whose card ids become copies of a template view. The list is emptied first, so a
 * repeated opening adds to no leftovers.
 */
#include "game/progression/cards/box_card_view_form.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/mainscreen/shop/shop_boxes.h"
#include "game/progression/cards/card_state.h"
#include "game/progression/cards/item_upgrade.h"

namespace fh {

void BoxCardViewForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(sr);
  FIELD(preObj_ItemUpgrade);
  FIELD(headings);
  HANDLER(OnClickCloseButton);
}

void BoxCardViewForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  // Start data without a BoxType counts as the wood box.
  const int boxtag = static_cast<int>(userData.Get<BoxType>().value_or(BoxType::Wood));
  for (int i = 0; const Ref<Object>& heading : headings) heading->SetActive(i++ == boxtag);
  const DRBoxInfo* box = Table<DRBoxInfo>().GetDataRow(boxtag);
  // A box without a row still goes through here, and its empty id list clears the view.
  LoadCardList(sr->Content().GetObject(), box != nullptr ? box->CardID : std::vector<int>{});
  sr->SetNormalizedPosition(1);
}

void BoxCardViewForm::LoadCardList(Object& content, const std::vector<int>& idList) {
  EmptyCardList(content);
  for (const int id : idList) {
    if (Table<DRCardInfo>().GetDataRow(id) == nullptr) continue;
    const CardState card = CardState::Of(id);
    ItemUpgrade& view = preObj_ItemUpgrade->CopyFor(card, content);
    if (card.isMax) view.level->SetKey("762");
  }
}

}  // namespace fh
