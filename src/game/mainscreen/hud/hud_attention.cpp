/*
 * Each attention check works out afresh, from the managers and the gold held, which frames shine
 * and which tips and notifications show. What is on screen also serves as memory: a tip button
 * that is already active gets no second advice, the shining build frame picks the office tab, and
 * the double-income hand decides whether opening its panel ends the hint. The tap handlers go
 * through HUDMenu, so a tap during loading changes nothing.
 */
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
#include "game/presentation/widgets/button_effects.h"
#include "game/progression/administration/administration_form_data.h"
#include "game/progression/administration/administration_mgr_component.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/progression/rebirth/rebron_mgr_component.h"
#include "game/venue/busy/busy_mgr_component.h"
#include "game/venue/gates/gate_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"

namespace fh {
namespace {

// For how long customers must have queued before a tip says so.
constexpr float kBusySeconds = 60;

// A price of 0 or less counts as nothing to buy, so it never raises a tip; a price equal to the
// gold held is affordable.
bool CanAfford(double price) { return price > 0 && price <= GameEntry::SettingMgr().Common.goldcoin; }

bool WantsMarketingTip() {
  auto& marketing = GameEntry::MarketingMgr();
  return CanAfford(marketing.GetUpgradePrice()) && !marketing.FillsAllPlaces();
}

bool WantsGateTip() {
  if (GameEntry::BusyMgr().GateBusyTime() < kBusySeconds) return false;
  const auto& gates = GameEntry::GateMgr();
  for (int id = 1; id <= kGateCount; ++id) {
    // Ids begin at 1. With two gates open, 1 and 2 are priced as upgrades and the rest as unlocks,
    // and one that is affordable is enough.
    if (CanAfford(id <= gates.GetOpenedNum() ? gates.GetUpgradePrice(id) : gates.GetUnlockPrice(id)))
      return true;
  }
  return false;
}

bool WantsLockerTip() {
  return GameEntry::BusyMgr().LockerBusyTime() >= kBusySeconds &&
         CanAfford(GameEntry::LockerMgr().GetUpgradePrice());
}

bool WantsDoubleIncomeHint() {
  const auto& ads = GameEntry::AdMgr();
  // The hint also gives way to the main task's finger, so the two don't point at once. The
  // screen's instance is used without a check, which holds because HUDForm sets it before driving
  // its parts.
  return ads.NeedShowTip && !ads.IsDoubleAdTime() && !GameEntry::GuideMgr().IsGuiding &&
         GameEntry::SettingMgr().SportGroup.IsOpened(SportEnum::Basketball) &&
         !HUDForm::Instance()->TaskFingerActive();
}

void Highlight(ButtonShinning& frame, bool is_on) {
  frame.GetObject().SetActive(is_on);
  if (is_on) {
    frame.StartShinning();
  } else {
    frame.StopShinning();
  }
}

// The advice shows once for each appearance of the button.
void ShowTipButton(Object& button, bool shown, std::string_view advice_key) {
  // Has to read the old state before SetActive changes it. A tip that stays wanted over several
  // checks speaks at the first one only; once the button has gone and come back, it speaks again.
  if (shown && !button.IsActiveSelf())
    HUDForm::Instance()->ShowTip(GameEntry::LocalizationMgr().GetString(advice_key));
  button.SetActive(shown);
}

void OpenOffice(AdministrationFormType tab, bool shows_tip = false) {
  HUDMenu::Open(UIFormId::Administration, AdministrationFormData::Create(tab, shows_tip));
}

}  // namespace

void HUDAttention::Describe(Fields& fields) {
  FIELD(m_RebornShinning);
  FIELD(m_BuildShinning);
  FIELD(m_MarketingTipBtn);
  FIELD(m_GateTipBtn);
  FIELD(m_LockerTipBtn);
  FIELD(m_MarketingNotification);
  FIELD(m_DoubelAdNotification);
  HANDLER(OnClickYingxiao);
  HANDLER(OnClickShuju);
  HANDLER(OnClickMarketingTipBtn);
  HANDLER(OnClickGateTipBtn);
  HANDLER(OnClickLockerTipBtn);
  HANDLER(OnClickADDouble);
}

void HUDAttention::CheckAttention() {
  Highlight(*m_RebornShinning, GameEntry::RebronMgr().CanAffordNextLevel());
  Highlight(*m_BuildShinning, GameEntry::AdminMgr().CanBuildNext());
  ShowTipButton(*m_MarketingTipBtn, WantsMarketingTip(), "Publicitytip");
  ShowTipButton(*m_GateTipBtn, WantsGateTip(), "Doortip");
  ShowTipButton(*m_LockerTipBtn, WantsLockerTip(), "Lockertip");
  m_MarketingNotification->SetActive(GameEntry::MarketingMgr().GetActivityEnum() == MarketingEnum::None);
  m_DoubelAdNotification->SetActive(WantsDoubleIncomeHint());
}

void HUDAttention::OnClickYingxiao() {
  // Asks the frame rather than AdminMgr, so the tab matches what the player saw at the last check.
  // During the tutorial the tap leads to marketing even if the frame shines.
  const bool can_build = m_BuildShinning->IsShinning() && !GameEntry::GuideMgr().IsGuiding;
  OpenOffice(can_build ? AdministrationFormType::Build : AdministrationFormType::Marketing);
}

void HUDAttention::OnClickShuju() { OpenOffice(AdministrationFormType::Statistics); }

void HUDAttention::OnClickMarketingTipBtn() { OpenOffice(AdministrationFormType::Marketing, true); }

void HUDAttention::OnClickGateTipBtn() {
  // The gate manager shows its own form, so only the loading check and the click sound come from
  // HUDMenu; the locker tip works the same way.
  if (HUDMenu::AcceptTap()) GameEntry::GateMgr().ShowForm();
}

void HUDAttention::OnClickLockerTipBtn() {
  if (HUDMenu::AcceptTap()) GameEntry::LockerMgr().ShowForm();
}

void HUDAttention::OnClickADDouble() {
  // Open comes first: if it refuses the tap, the hint stays. Opening the panel while the hand is
  // hidden leaves NeedShowTip as it was, so the hint can still appear later.
  if (HUDMenu::Open(UIFormId::ADPanel) && GetDoubleAdFingerActive()) GameEntry::AdMgr().NeedShowTip = false;
}

}  // namespace fh
