#include "game/mainscreen/hud/hud_attention.h"

#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/mainscreen/hud/hud_menu.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/progression/rebirth/rebron_mgr_component.h"

namespace fh {
namespace {

bool WantsDoubleIncomeHint() {
  const auto& ads = GameEntry::AdMgr();
  return ads.NeedShowTip && !ads.IsDoubleAdTime() && !GameEntry::GuideMgr().IsGuiding &&
         GameEntry::SettingMgr().SportGroup.IsOpened(SportEnum::Basketball) &&
         !HUDForm::Instance()->TaskFingerActive();
}

}  // namespace

void HUDAttention::Describe(Fields& fields) {
  FIELD(m_MarketingTipBtn);
  FIELD(m_GateTipBtn);
  FIELD(m_LockerTipBtn);
  FIELD(m_MarketingNotification);
  FIELD(m_DoubelAdNotification);
  HANDLER(OnClickADDouble);
}

void HUDAttention::CheckAttention() {
  m_MarketingNotification->SetActive(GameEntry::MarketingMgr().GetActivityEnum() == MarketingEnum::None);
  m_DoubelAdNotification->SetActive(WantsDoubleIncomeHint());
}

void HUDAttention::OnClickADDouble() {
  if (HUDMenu::Open(UIFormId::ADPanel) && GetDoubleAdFingerActive()) GameEntry::AdMgr().NeedShowTip = false;
}

}  // namespace fh
