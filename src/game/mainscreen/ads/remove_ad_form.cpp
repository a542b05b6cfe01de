/*
 * Removes ads by setting one saved flag, IsRemovedAD, which the offer form writes and the panel
 * reads. The panel opens the form, and because it looks at the flag on every update, it changes
 * its face without being told.
 */
#include "game/mainscreen/ads/remove_ad_form.h"

#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/presentation/camera/hide_camera.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/widgets/buttons.h"

namespace fh {
namespace {

ADSetting& Saved() { return GameEntry::SettingMgr().ADSetting; }

}  // namespace

void RemoveADForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(_btn);
  HANDLER(OnClickBtn);
  HANDLER(OnClickClose);
}

void RemoveADForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  HideCameraBehind(*this);
  // The form can be opened after ads are already removed, and then its button must not react.
  _btn->SetInteractable(!Saved().IsRemovedAD);
}

void RemoveADForm::OnClose() {
  ShowCameraBehind(*this);
  UGuiForm::OnClose();
}

void RemoveADForm::OnClickBtn() {
  PlaySound(SoundId::Click);
  AdsMgr::Instance()->VXEventAdjust("DORVVideolow");
  // The flag is set and saved before the button and the HUD are updated, so the choice is already
  // stored when they change. Disabling the button prevents a second press in the same opening.
  Saved().IsRemovedAD = true;
  GameEntry::SettingMgr().Save();
  _btn->SetInteractable(false);
  // The HUD may not exist at this moment, so it is told only if there is one.
  if (const auto hud = HUDForm::Instance()) hud->CloseOnePlusActive();
}

void BuyRemoveADPanel::Describe(Fields& fields) {
  FIELD(_toPurchase);
  FIELD(_purchasedText);
  HANDLER(OnClickPurchaseBtn);
}

void BuyRemoveADPanel::Update() {
  _toPurchase->SetActive(!Saved().IsRemovedAD);
  _purchasedText->GetObject().SetActive(Saved().IsRemovedAD);
}

void BuyRemoveADPanel::SetTipKeyText(const std::string& tipText) {
  // The text is set whether or not the line is visible; Update alone decides when it shows.
  _purchasedText->SetText(GameEntry::LocalizationMgr().GetString("PruchasedRMAD", tipText));
}

void BuyRemoveADPanel::OnClickPurchaseBtn() {
  PlaySound(SoundId::Click);
  OpenUIForm(UIFormId::RemoveAD);
}

}  // namespace fh
