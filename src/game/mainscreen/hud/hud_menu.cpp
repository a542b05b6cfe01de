/*
 * Button names are bound here to the forms they open. AcceptTap holds the check for a loading form
 * and the click sound, and Open adds the request for the form. The result tells callers elsewhere
 * on the main screen whether the tap counted, so they change their own state only when it did.
 */
#include "game/mainscreen/hud/hud_menu.h"

#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {

bool HUDMenu::AcceptTap() {
  if (GameEntry::UI().IsAnyUIFormLoading()) return false;
  // Played after the check, so a refused tap stays silent.
  PlaySound(SoundId::Click);
  return true;
}

bool HUDMenu::Open(UIFormId form, UserData user_data) {
  if (!AcceptTap()) return false;
  OpenUIForm(form, std::move(user_data));
  return true;
}

void HUDMenu::Describe(Fields& fields) {
  using enum UIFormId;
  // The form is a template argument, which gives each button its own handler without parameters.
  // The string is the name the handler is registered under; it has to match what the button calls,
  // and needn't resemble a method here.
  fields.AddHandler("OnClickGaizhao", this, &HUDMenu::OnClick<RebronPanel>);
  fields.AddHandler("OnClickTask", this, &HUDMenu::OnClick<TaskPanel>);
  fields.AddHandler("OnClickCardButton", this, &HUDMenu::OnClick<Card>);
  fields.AddHandler("OnClickShopBtn", this, &HUDMenu::OnClick<Shop>);
  fields.AddHandler("OnClickSettingBtn", this, &HUDMenu::OnClick<Setting>);
  fields.AddHandler("OnClickSign", this, &HUDMenu::OnClick<Sign>);
  fields.AddHandler("OpenTurntable", this, &HUDMenu::OnClick<Turntable>);
  fields.AddHandler("BtnDingyue", this, &HUDMenu::OnClick<Sub>);
  fields.AddHandler("OnClickSevenActivityBtn", this, &HUDMenu::OnClick<SevenActivity>);
  fields.AddHandler("OnClickHonorBtn", this, &HUDMenu::OnClick<Honor>);
  fields.AddHandler("OnClickSpecialDiscount", this, &HUDMenu::OnClick<SpecialDiscountPanel>);
  fields.AddHandler("OnClickManagerBtn", this, &HUDMenu::OnClick<OfflineVipPanel>);
  fields.AddHandler("OnClickRemoveADBtn", this, &HUDMenu::OnClick<RemoveAD>);
  fields.AddHandler("OnClickGrowGiftBtn", this, &HUDMenu::OnClick<GrowGift>);
  fields.AddHandler("BtnOnePlus", this, &HUDMenu::OnClick<OnePlus>);
  fields.AddHandler("BtnChuangYe", this, &HUDMenu::OnClick<ChuangYe>);
  HANDLER(OnClickSantaClausBtn);
}

void HUDMenu::OnClickSantaClausBtn() {
  PlaySound(SoundId::Click);
  OpenUIForm(UIFormId::SantaClaus);
}

}  // namespace fh
