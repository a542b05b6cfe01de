/*
 * Shows the profit of an absence and pays it on closing. Refresh takes new figures from the
 * offline manager and UpdateForm keeps the amount in m_Profit, so what is paid is what was last
 * shown. The get button and both ways of doubling end in CloseForm, the one place that collects;
 * doubling merely raises awardFactor first.
 */
#include "game/progression/offline/offline_profit_form.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/presentation/camera/hide_camera.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/widgets/buttons.h"
#include "game/progression/offline/offline_mgr_component.h"

namespace fh {
namespace {

constexpr char kPlacement[] = "offline";
constexpr int kDoublingDiamonds = 20;

CommonSetting& Common() { return GameEntry::SettingMgr().Common; }

bool AreAdsRemoved() { return GameEntry::SettingMgr().ADSetting.IsRemovedAD; }

// What the offline manager brings: as a factor where that is above 1, else as gold.
std::string ManagerText(const OfflineProfitData& data) {
  const auto& texts = GameEntry::LocalizationMgr();
  // Equal amounts mean the manager is already owned or the absence was within the ordinary limit.
  // A profit of 0 also ends here, which keeps the division below from dividing by 0.
  if (data.VipOfflineProfit <= data.OfflineProfit)
    return texts.GetString("Offline2", ToUString(data.VipOfflineProfit));
  // Five hours away without cards give 18000 against 7200 paid seconds, shown as 2.5.
  return texts.GetString("OfflineManager", fmt::format("{:.1f}", data.VipOfflineProfit / data.OfflineProfit));
}

}  // namespace

void OfflineProfitForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(m_ProfitText);
  FIELD(m_LastTimeText);
  FIELD(m_MostTimeText);
  FIELD(m_VipText);
  FIELD(diamondPrice);
  FIELD(m_GetBtn);
  FIELD(m_AdBtns);
  FIELD(m_VideoBtn2);
  FIELD(m_DiamondBtn);
  FIELD(m_VipBtn);
  HANDLER(OnClickGetButton);
  HANDLER(OnClickVideoButton);
  HANDLER(OnClickDiamondBtn);
  HANDLER(OnClickVipButton);
}

void OfflineProfitForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  HideCameraBehind(*this);
  AdsMgr::Instance()->ReportPlacementOpened(kPlacement);
  // Cleared for each opening, or a doubling from an earlier one would carry over.
  awardFactor = 1;
  diamondPrice->SetText(std::to_string(kDoublingDiamonds));
  Refresh();
}

void OfflineProfitForm::OnClose() {
  ShowCameraBehind(*this);
  UGuiForm::OnClose();
}

void OfflineProfitForm::OnReveal() {
  UGuiForm::OnReveal();
  // The manager may have been bought while another form lay on top, which changes the paid time
  // and the limit.
  Refresh();
}

void OfflineProfitForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // Checked every frame, since the diamonds can change while the form is open.
  m_DiamondBtn->SetInteractable(Common().diamond >= kDoublingDiamonds);
}

// The absence still counts from the same moment, since nothing moves it on while this is open.
void OfflineProfitForm::OnAppFocus(bool has_focus) {
  UGuiForm::OnAppFocus(has_focus);
  if (has_focus && Available()) Refresh();
}

void OfflineProfitForm::Refresh() {
  if (const auto data = GameEntry::OfflineMgr().GetData()) {
    UpdateForm(*data);
  } else {
    // With nothing due, the base version is called directly: this class's own CloseForm would pay
    // m_Profit.
    UGuiForm::CloseForm(false);
  }
}

void OfflineProfitForm::UpdateForm(const OfflineProfitData& data) {
  const bool has_manager = Common().offlineVip;
  Log::Debug("离线时间：{}秒", data.OfflineTime);
  m_Profit = data.OfflineProfit;
  m_ProfitText->SetText(ToUString(m_Profit));
  m_LastTimeText->SetText(TimeUtility::ToString(data.OfflineTime));
  m_VipText->SetText(ManagerText(data));
  m_VipBtn->SetInteractable(!has_manager);

  const double hours = GameEntry::OfflineMgr().GetLimitSeconds(has_manager) / TimeUtility::kHourSeconds;
  // Rounded to two decimals: a limit of 8000 seconds reads as 2.22 hours.
  m_MostTimeText->SetText(
      GameEntry::LocalizationMgr().GetString("Offlinetip", std::round(hours * 100) / 100));
  // The two are switched by opposite conditions, so exactly one of them shows.
  m_AdBtns->SetActive(!AreAdsRemoved());
  m_VideoBtn2->SetActive(AreAdsRemoved());
}

void OfflineProfitForm::CloseForm(bool showAudio) {
  // A second call, such as a late click while the form is already closing, must not pay again.
  if (!Available()) return;
  // A profit of 1500 pays 3000 when doubled. The gold flies from the get button, whichever way the
  // form is closed.
  GameEntry::OfflineMgr().Collect(m_Profit * awardFactor, m_GetBtn->Position());
  UGuiForm::CloseForm(showAudio);
}

void OfflineProfitForm::CollectDouble() {
  // Must be set before closing, because CloseForm reads it when it pays.
  awardFactor = 2;
  CloseForm(false);
}

void OfflineProfitForm::OnClickGetButton() {
  PlaySound(SoundId::Click);
  CloseForm(false);
}

void OfflineProfitForm::OnClickVideoButton() {
  PlaySound(SoundId::Click);
  if (AreAdsRemoved()) GameEntry::AdMgr().CountForSevenActivity();
  // Owned by this opening of the form, so that a late answer cannot double the next one.
  AdsMgr::Instance()->ShowReward(kPlacement, &GetUIForm(), [this] { CollectDouble(); });
}

void OfflineProfitForm::OnClickDiamondBtn() {
  // Availability is tested before the diamonds are taken; on a closed form CloseForm does nothing,
  // and they would be spent without a doubling.
  if (!Available() || !Common().TakeOffDiamond(kDoublingDiamonds)) return;
  PlaySound(SoundId::Click);
  CollectDouble();
  AdsMgr::Instance()->ReportDiamondsSpent(kPlacement, kDoublingDiamonds);
}

void OfflineProfitForm::OnClickVipButton() {
  PlaySound(SoundId::Click);
  // This form stays open beneath and pays nothing yet; OnReveal brings its figures up to date
  // afterwards.
  OpenUIForm(UIFormId::OfflineVipPanel);
}

}  // namespace fh
