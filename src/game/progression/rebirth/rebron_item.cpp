/*
 * Fills one card of the rebirth list and holds the rules for price and purchase that the preview
 * form and the manager use too. UpdateItem or UpdateItemUnkonow gives the card its level,
 * ShowParts picks the visible parts, and Update keeps the button in step with the wallet.
 */
#include "game/progression/rebirth/rebron_item.h"

#include <stdexcept>

#include "engine/ui/text.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/widgets/buttons.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/progression/rebirth/rebirth_purchase.h"
#include "game/progression/rebirth/reborn_picture.h"
#include "game/progression/rebirth/reborn_preview_form.h"
#include "game/progression/rebirth/rebron_mgr_component.h"

namespace fh {
namespace {

constexpr char kUnknownText[] = "???";

int CurrentLv() { return GameEntry::SettingMgr().Common.RebronLv; }

}  // namespace

double RebronItem::RebornPrice(int lv) {
  const DRRebronData* row = Table<DRRebronData>().GetDataRow(lv);
  if (row == nullptr) throw std::out_of_range("there is no rebirth level " + std::to_string(lv));
  const double member_factor = 1 - GameEntry::DataTableMgr().DrContent().Vipspeed / 100.0;
  // The discounts multiply. A price of 1000 with a card factor of 0.9 and a Vipspeed of 20 comes
  // to 1000 * 0.9 * 0.8 = 720.
  return row->Price * GameEntry::CardMgr().DiscountFactor(CardId::RebirthPrice) * member_factor;
}

bool RebronItem::CanBuy(int lv) {
  // The manager judges only the level after the current one, so lv has to be that level for its
  // answer to count.
  return lv == CurrentLv() + 1 && GameEntry::RebronMgr().CanAffordNextLevel();
}

void RebronItem::Describe(Fields& fields) {
  FIELD(m_LvText);
  FIELD(m_ProfitText);
  FIELD(m_IntroduceText);
  FIELD(m_Icon);
  FIELD(m_RebronBtn);
  FIELD(m_PreviewBtn);
  FIELD(m_UpgradedImage);
  FIELD(m_Tip);
  HANDLER(OnClickRebronButton);
  HANDLER(OnClickPreviewButton);
}

void RebronItem::Update() { m_RebronBtn->SetPressable(CanBuy(rLv)); }

void RebronItem::UpdateItem(int lv) {
  const DRRebronData* row = Table<DRRebronData>().GetDataRow(lv);
  // At level 3, level 4 is shown in any case and level 5 only with IsAlwaysShow. Leaving here also
  // keeps a missing row away from RebornPrice, which would throw.
  if (row == nullptr || (lv > CurrentLv() + 1 && !row->IsAlwaysShow)) return GetObject().SetActive(false);
  rLv = lv;
  m_LvText->SetText(RebornName(lv));
  m_IntroduceText->SetText(RebornIntroduce(lv));
  m_ProfitText->SetText(fmt::format("x{0}", GameEntry::RebronMgr().GetShownMultiple(lv)));
  m_RebronBtn->SetText(ToUString(RebornPrice(lv)));
  m_Icon->Show(lv);
  ShowParts(lv <= CurrentLv(), lv > CurrentLv());
}

void RebronItem::UpdateItemUnkonow() {
  // No level after the current one is -1, so CanBuy keeps this card's button unpressable.
  rLv = kUnknown;
  for (const Ref<Text>& text : {m_LvText, m_IntroduceText, m_ProfitText}) text->SetText(kUnknownText);
  m_RebronBtn->SetText(kUnknownText);
  m_Icon->ShowUnknown();
  ShowParts(false, false);
}

// A reached card has the upgraded mark and no buy button. A coming one has the button, the tip and
// the preview. The unknown card passes false twice and keeps only the button.
void RebronItem::ShowParts(bool is_reached, bool is_coming) {
  m_UpgradedImage->SetActive(is_reached);
  m_RebronBtn->GetObject().SetActive(!is_reached);
  m_Tip->SetActive(is_coming);
  m_PreviewBtn->SetActive(is_coming);
  Update();
}

void RebronItem::OnClickRebronButton() {
  // The wallet may have changed since the last Update, so the click asks again.
  if (CanBuy(rLv)) BuyRebirth(RebirthButton::InList);
}

void RebronItem::OnClickPreviewButton() {
  PlaySound(SoundId::Click);
  OpenUIForm(UIFormId::RebornPreview, RebornPreviewFormData::Create(rLv));
}

}  // namespace fh
