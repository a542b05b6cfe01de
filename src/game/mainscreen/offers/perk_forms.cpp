/*
 * Ties three forms to the grants in Offers. Opening sets up the button and labels from the saved
 * flags, a tap grants the perk and disables the button, and closing undoes what opening did to the
 * camera or the modal count. The statue and festival forms carry the grant's result in a flag from
 * the tap to OnClose, which then starts the unveiling or the arrival.
 */
#include "game/mainscreen/offers/perk_forms.h"

#include <charconv>

#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/mainscreen/offers/gold_statue.h"
#include "game/mainscreen/offers/offers.h"
#include "game/presentation/camera/hide_camera.h"
#include "game/presentation/camera/modal_count.h"
#include "game/presentation/widgets/buttons.h"
#include "game/progression/offline/offline_mgr_component.h"
#include "game/venue/customers/customer_mgr_component.h"

namespace fh {
namespace {

// The current price as a share of the old one, so the old price is found by dividing by it.
constexpr float kShareOfOldPrice = 0.4f;

const CommonSetting& Common() { return GameEntry::SettingMgr().Common; }

void ShowDiamonds(Text& label, int diamonds) {
  label.SetText(GameEntry::LocalizationMgr().GetString("OfferDiamonds", diamonds));
}

}  // namespace

void OfflineVipForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(m_PurchaseBtn);
  FIELD(plainHours);
  FIELD(managerHours);
  HANDLER(OnClickPurchaseButton);
  HANDLER(OnClickCloseButton);
}

void OfflineVipForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  HideCameraBehind(*this);
  m_PurchaseBtn->SetInteractable(!Common().offlineVip);
  // Both limits are shown whether or not the manager is held, so that the player can compare them.
  plainHours->SetText(TimeUtility::ToString(GameEntry::OfflineMgr().GetLimitSeconds(false)));
  managerHours->SetText(TimeUtility::ToString(GameEntry::OfflineMgr().GetLimitSeconds(true)));
}

void OfflineVipForm::OnClose() {
  // Pairs with HideCameraBehind in OnOpen; the two have to stay balanced.
  ShowCameraBehind(*this);
  UGuiForm::OnClose();
}

void OfflineVipForm::OnClickPurchaseButton() {
  PlaySound(SoundId::Click);
  Offers::GrantOfflineManager();
  // Disabled whatever the grant returns, since false means that the manager was held already.
  m_PurchaseBtn->SetInteractable(false);
}

void SpecialDiscountForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(_btn);
  FIELD(_hideObj);
  FIELD(_diamond);
  HANDLER(OnClickEmployBtn);
  HANDLER(OnClickClose);
}

void SpecialDiscountForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  HideCameraBehind(*this);
  AdsMgr::Instance()->ReportPlacementOpened("goldstatue");
  _btn->SetInteractable(!Common().IsSpecialDiscount);
  _hideObj->SetActive(!Common().IsSpecialDiscount);
  ShowDiamonds(*_diamond, Offers::kStatueDiamonds);
  // Cleared on each opening, so that a grant from an earlier one does not start a second
  // unveiling.
  _needShowStatue = false;
}

void SpecialDiscountForm::OnClose() {
  ShowCameraBehind(*this);
  if (const auto statue = GoldStatue::Instance(); statue && _needShowStatue) {
    // The statue ignores the event while it is visible, and a refresh since the grant may have
    // shown it, so it is hidden first.
    statue->HideShowObj();
    GameEntry::Event().Fire(GoldStatueEventArgs::Create(true, true));
  }
  UGuiForm::OnClose();
}

void SpecialDiscountForm::OnClickEmployBtn() {
  PlaySound(SoundId::Click);
  // A further grant returns false, and a plain assignment would then lose the true of the first.
  _needShowStatue |= Offers::GrantGoldStatue(_diamond->GetObject().Position());
  _btn->SetInteractable(false);
}

// Takes what stands before the first digit as the currency and the rest as the number. "$2.00"
// splits into "$" and 2, and 2 / 0.4 = 5 gives "$5.00".
std::string SantaClausForm::GetOldPriceStr(std::string_view currentPrice) {
  const size_t digit = currentPrice.find_first_of("0123456789");
  if (digit == std::string_view::npos) return {};
  const std::string currency(currentPrice.substr(0, digit));
  const char* const end = currentPrice.data() + currentPrice.size();
  float price = 0;
  // The number has to run to the end of the text. If anything follows it, as in "$2.00 USD", only
  // the "$" is returned.
  if (std::from_chars(currentPrice.data() + digit, end, price).ptr != end) return currency;
  return fmt::format("{}{:.2f}", currency, price / kShareOfOldPrice);
}

void SantaClausForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(purchaseBtn);
  FIELD(oldPrice);
  FIELD(diamondNum);
  HANDLER(OnClickPurchaseBtn);
  HANDLER(OnClickCloseBtn);
}

void SantaClausForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  // Counted before the early close below, so that the -1 in OnClose has its match on that path
  // too.
  CountModalForm(1);
  // Also ahead of the early close, or a flag left from an earlier opening would bring the arrival
  // again.
  needFocus = false;
  if (Common().HasSantaClaus) return CloseForm(false);
  purchaseBtn->SetInteractable(true);
  // A text without digits, such as the word "Free" itself, leaves this label empty.
  oldPrice->SetText(GetOldPriceStr(GameEntry::LocalizationMgr().GetString("Free")));
  ShowDiamonds(*diamondNum, Offers::kFestivalDiamonds);
}

void SantaClausForm::OnClose() {
  CountModalForm(-1);
  if (needFocus) GameEntry::CustomerMgr().SantaClausBorn(true);
  UGuiForm::OnClose();
}

void SantaClausForm::OnClickPurchaseBtn() {
  PlaySound(SoundId::Click);
  // Keeps the true of the first grant, as the statue's form does.
  needFocus |= Offers::GrantFestivalGift(purchaseBtn->GetObject().Position());
  purchaseBtn->SetInteractable(false);
}

}  // namespace fh
