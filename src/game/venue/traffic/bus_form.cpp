#include "game/venue/traffic/bus_form.h"

#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/mainscreen/ads/remove_ad_form.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/camera/modal_count.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/venue/traffic/car_mgr_component.h"

namespace fh {
namespace {

constexpr char kPlacement[] = "custom";

bool AreAdsRemoved() { return GameEntry::SettingMgr().ADSetting.IsRemovedAD; }

}  // namespace

void BusForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(m_Text);
  FIELD(_adPanel);
  FIELD(m_Btn);
  FIELD(m_Btn2);
  HANDLER(OnClickGet);
  HANDLER(OnClickCancel);
}

void BusForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  AdsMgr::Instance()->ReportPlacementOpened(kPlacement);
  m_CustomerNum = CarMgrComponent::RollBusCustomerNum();
  m_Text->SetText(GameEntry::LocalizationMgr().GetString("BusDescription", m_CustomerNum));
  _adPanel->SetTipKeyText(GameEntry::LocalizationMgr().GetString("Bus"));
  RefreshButtons();
  CountModalForm(1);
}

void BusForm::OnReveal() {
  UGuiForm::OnReveal();
  RefreshButtons();
}

void BusForm::OnClose() {
  CountModalForm(-1);
  UGuiForm::OnClose();
}

void BusForm::CloseForm(bool showAudio) {
  UGuiForm::CloseForm(showAudio);
  GameEntry::CarMgr().StartUpdateBusBtn();
}

void BusForm::RefreshButtons() {
  m_Btn->SetActive(!AreAdsRemoved());
  m_Btn2->SetActive(AreAdsRemoved());
}

void BusForm::OnClickGet() {
  PlaySound(SoundId::Click);
  if (AreAdsRemoved()) GameEntry::AdMgr().CountForSevenActivity();
  AdsMgr::Instance()->ShowReward(kPlacement, this, [this] {
    if (Available()) Grant();
  });
}

void BusForm::Grant() {
  CloseForm(false);
  GameEntry::CarMgr().CreateBus(m_CustomerNum);
  OpenUIForm(UIFormId::TiaoFu,
             TiaoFuFormData::Create(GameEntry::LocalizationMgr().GetString("Banner1", m_CustomerNum)));
  CameraActionMgr::Instance()->DoBusFocus();
}

}  // namespace fh
