/*
 * Lists the gifts of the table by their state and handles the taps on them. A row keeps only its
 * gift's id and hands its taps to the form it sits in. The form then claims through GrowthGifts,
 * and either redraws the page or closes and leads on to the hired coach. A purchase redraws the
 * page too, because it changes the state of the rows.
 */
#include "game/mainscreen/offers/grow_gift_form.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data_nodes/data_node_component.h"
#include "game/foundation/constants.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/reward_rows.h"
#include "game/mainscreen/offers/offers.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/widgets/buttons.h"
#include "game/presentation/widgets/list_rows.h"
#include "game/presentation/widgets/ui_sprites.h"
#include "game/progression/administration/shortcuts.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {

using GrowthGifts::State;
using GrowthGifts::StateOf;

void GrowGiftForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(purchaseBtn);
  FIELD(list);
  HANDLER(OnClickPurchaseBtn);
  HANDLER(OnClickCloseBtn);
}

void GrowGiftForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  RefreshPage();
  // Done on opening only, so that the redraw after a claim does not itself scroll the list.
  list->SetNormalizedPosition(1);
}

void GrowGiftForm::RefreshPage() {
  purchaseBtn->SetInteractable(!GameEntry::SettingMgr().GrowGift.IsPurchased);

  // Pointers are sorted, so the table keeps its own order.
  std::vector<const DRGrowGift*> gifts;
  for (const DRGrowGift& gift : Table<DRGrowGift>()) gifts.push_back(&gift);
  const auto state_of = [](const DRGrowGift* gift) { return StateOf(*gift); };
  // Sorts by the order of the State values, and being stable keeps the table's order within a
  // state. Gifts 1 to 4 that are NotBuilt, Claimed, Claimable and NotBuilt come out as 3, 1, 4, 2,
  // and gift 1 is the next to build.
  std::ranges::stable_sort(gifts, {}, state_of);
  // With nothing left to build this is the end of the list, which no row matches.
  const auto next_to_build = std::ranges::find(gifts, State::NotBuilt, state_of);

  auto gift = gifts.begin();
  // The iterator moves on once for each row, so there must not be more rows than gifts.
  for (GrowGiftItem* row : ShowRows<GrowGiftItem>(*list, static_cast<int>(gifts.size()))) {
    row->Show(**gift, gift == next_to_build);
    ++gift;
  }
}

void GrowGiftForm::OnClickPurchaseBtn() {
  PlaySound(SoundId::Click);
  Offers::GrantGrowthGift();
  RefreshPage();
}

void GrowGiftForm::OnClickClaimBtn(const DRGrowGift& gift, Vec3 position) {
  PlaySound(SoundId::Click);
  // Diamonds, or a claim that gave nothing, leave the form open with its rows redrawn.
  if (GrowthGifts::Claim(gift, position) != GrowthGifts::Prize::Coach) return RefreshPage();
  CloseForm(false);
  // Set before the upgrade form is asked for, so that the mark is already there when it opens.
  GameEntry::DataNode().SetData(Constant::Game::GrowGiftTip, true);
  GameEntry::SportsMgr().ShowUpgradeForm(ToSportEnum(gift.StadiumName));
}

void GrowGiftForm::OnClickGoToBtn() {
  PlaySound(SoundId::Click);
  CloseForm(false);
  Shortcuts::OpenOffice(AdministrationFormType::Build);
}

void GrowGiftItem::Describe(Fields& fields) {
  FIELD(claimBtn);
  FIELD(claimTxt);
  FIELD(gotoBtn);
  FIELD(iconImg);
  FIELD(descTxt);
  FIELD(diamondTxt);
  HANDLER(OnClickClaimBtn);
  HANDLER(OnClickGoToBtn);
}

void GrowGiftItem::Show(const DRGrowGift& gift, bool is_next_to_build) {
  const auto& texts = GameEntry::LocalizationMgr();
  const State state = StateOf(gift);
  ItemId = gift.Id;
  // CoacchPhoto counts from 1: a value of 1 takes the sprite at index 0.
  iconImg->SetSprite(UISprites::Instance()->SportCoachSprites.at(gift.CoacchPhoto - 1));
  descTxt->SetText(texts.GetString(gift.Description));
  diamondTxt->SetText(texts.GetString("GrowGiftDiamonds", gift.DiamondAmount));
  // Just one of the two buttons is on show. A gift that is not owned shows the claim button,
  // disabled, while one that is not built shows the way there instead.
  claimBtn->GetObject().SetActive(state != State::NotBuilt);
  claimBtn->SetInteractable(state == State::Claimable);
  claimTxt->SetText(texts.GetString(state == State::Claimed ? "Claimed" : "Claim"));
  gotoBtn->GetObject().SetActive(state == State::NotBuilt);
  gotoBtn->SetInteractable(is_next_to_build);
}

void GrowGiftItem::OnClickClaimBtn() {
  Form().OnClickClaimBtn(*Table<DRGrowGift>().GetDataRow(ItemId), claimBtn->GetObject().Position());
}

}  // namespace fh
