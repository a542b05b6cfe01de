/*
 * Gathers the venue's figures from the sports, marketing, gate and locker managers and writes them
 * into the tab. Init draws once and starts a repeating timer that runs the same two steps, first
 * the sports' rows and then the facilities, until OnDisable cancels it. A row remembers its sport,
 * so that its button can move the camera to the building, hide the office and open the upgrade
 * form.
 */
#include "game/progression/administration/administration_statistics_panel.h"

#include <numeric>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/widgets/list_rows.h"
#include "game/presentation/widgets/ui_sprites.h"
#include "game/progression/administration/administration_form.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/progression/upgrade/sport_upgrades.h"
#include "game/sports/building/base_sport.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/gates/gate_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"

namespace fh {
namespace {

constexpr char kRefreshTimer[] = "UpdateData";
constexpr double kRefreshSeconds = 1;

const std::vector<SportEnum>& BuiltSports() { return GameEntry::SettingMgr().SportGroup.m_OpenedSports; }

std::string GoldPerMinute(double gold) {
  return GameEntry::LocalizationMgr().GetString("PreMinute34", ToUString(gold));
}

std::string CustomersPerMinute(float customers) {
  return GameEntry::LocalizationMgr().GetString("PreMinute", fmt::format("{:.2f}", customers));
}

// Sprite 0 stands for good, 1 for middling and 2 for the rest. `is_good` wins when both are true,
// so callers may pass overlapping conditions. `at` needs three sprites in the list.
void Grade(Image& background, bool is_good, bool is_middling) {
  background.SetSprite(UISprites::Instance()->VolumeBgs.at(is_good ? 0 : is_middling ? 1 : 2));
}

}  // namespace

void AdministrationStatisticsPanel::Describe(Fields& fields) {
  FIELD(m_Scroll);
  FIELD(m_SportProfitText);
  FIELD(m_TicketProfitText);
  FIELD(m_CustomerNumBg);
  FIELD(m_CustomerNumText);
  FIELD(m_CustomerVolumeText);
  FIELD(m_GateLineUpNumBg);
  FIELD(m_GateLineUpNumText);
  FIELD(m_LockerNumBg);
  FIELD(m_LockerNumText);
}

void AdministrationStatisticsPanel::Init() {
  UpdateData();
  // Init runs again when the tab's button is tapped while the tab is showing, so the old timer is
  // dropped before a new one starts. The direct call above fills the tab without waiting for the
  // timer.
  CancelTimer(kRefreshTimer);
  RepeatTimer(kRefreshTimer, kRefreshSeconds, kRefreshSeconds, [this] { UpdateData(); });
}

void AdministrationStatisticsPanel::UpdateData() {
  ShowSports();
  ShowFacilities();
}

// Works in two passes, because the best and the worst sport are known only after the profits of
// all have been read. The same readings then give the total.
void AdministrationStatisticsPanel::ShowSports() {
  const std::vector<SportEnum>& sports = BuiltSports();
  const auto rows = ShowRows<AdministrationStatisticsItem>(*m_Scroll, static_cast<int>(sports.size()));
  std::vector<double> profits;
  // Of equals, the later one is marked.
  std::size_t lowest = 0;
  std::size_t highest = 0;
  for (std::size_t index = 0; index < sports.size(); ++index) {
    profits.push_back(GameEntry::SportsMgr().GetSportMinuteProfit(sports[index]));
    // With profits of 5, 9, 5 and 9, `lowest` ends at index 2 and `highest` at 3. At index 0 the
    // value is compared with itself, so it must be in the list by then.
    if (profits[index] <= profits[lowest]) lowest = index;
    if (profits[index] >= profits[highest]) highest = index;
  }
  for (std::size_t index = 0; index < sports.size(); ++index) {
    using enum SportProfitsOrder;
    rows[index]->UpdateShow(sports[index]);
    // Max is tested before Min, so a lone sport, which is both, is marked as the best. When
    // several sports all earn the same, the last is marked best and none is marked lowest.
    rows[index]->SetTip(index == highest ? Max : index == lowest ? Min : Mid);
  }
  // With nothing built the sum is 0, as std::reduce starts from a zero double here.
  m_SportProfitText->SetText(GoldPerMinute(std::reduce(profits.begin(), profits.end())));
}

void AdministrationStatisticsPanel::ShowFacilities() {
  const float arrivals = GameEntry::MarketingMgr().GetCustomerMinuteBronSpeedVolume();
  m_CustomerNumText->SetText(CustomersPerMinute(arrivals));
  m_CustomerVolumeText->SetText(std::to_string(GameEntry::SportsMgr().GetAllOpenedSportVolume()));
  // Middling means at least one arrival a minute for each built sport: with 4 sports, 4.0 is
  // middling and 3.9 is poor, unless FillsAllPlaces makes it good.
  Grade(*m_CustomerNumBg, GameEntry::MarketingMgr().FillsAllPlaces(),
        arrivals >= static_cast<float>(BuiltSports().size()));

  const GateMgrComponent& gates = GameEntry::GateMgr();
  const int waiting = gates.GetAllWaitNum();
  m_TicketProfitText->SetText(GoldPerMinute(gates.GetTicketMinuteProfit()));
  m_GateLineUpNumText->SetText(std::to_string(waiting));
  // With 4 open gates, up to 3 waiting is good, 4 to 7 is middling, and 8 or more is poor. With no
  // gate open it is poor even when nobody waits.
  Grade(*m_GateLineUpNumBg, waiting < gates.GetOpenedNum(), waiting < 2 * gates.GetOpenedNum());

  // More than half of them free is good, and less than a fifth bad.
  const int lockers = GameEntry::LockerMgr().GetLockerNum();
  const int free = lockers - GameEntry::LockerMgr().GetUsedLockerNum();
  m_LockerNumText->SetText(fmt::format("{}/{}", free, lockers));
  // Multiplying rather than dividing keeps this in whole numbers. Of 20 lockers, 11 free is good,
  // 10 down to 4 is middling and 3 is bad. With no lockers at all the grade is middling.
  Grade(*m_LockerNumBg, 2 * free > lockers, 5 * free >= lockers);
}

void AdministrationStatisticsItem::Describe(Fields& fields) {
  FIELD(m_SportImg);
  FIELD(m_IntroduceText);
  FIELD(m_LvText);
  FIELD(m_ValueText);
  FIELD(m_ProfitText);
  FIELD(m_VolumeText);
  FIELD(m_TipImg);
  FIELD(m_TipText);
  HANDLER(OnClickGoToBtn);
}

void AdministrationStatisticsItem::UpdateShow(SportEnum sport) {
  const SportUpgrades upgrades(sport);
  m_SportEnum = sport;
  GetObject().SetName(std::string(SportName(sport)));
  m_SportImg->SetSprite(UISprites::Instance()->SportSprite(sport));
  m_IntroduceText->SetText(GameEntry::LocalizationMgr().GetSportName(sport));
  m_LvText->SetText(std::to_string(upgrades.ShownLevel()));
  m_ValueText->SetText(ToUString(upgrades.Setting().m_Value));
  m_ProfitText->SetText(ToUString(upgrades.MinuteProfit()));
  m_VolumeText->SetText(CustomersPerMinute(GameEntry::SportsMgr().GetCustomerMinuteVolume(sport)));
}

void AdministrationStatisticsItem::SetTip(SportProfitsOrder order) {
  const bool is_best = order == SportProfitsOrder::Max;
  m_TipImg->GetObject().SetActive(order != SportProfitsOrder::Mid);
  // For Mid this sets the colour and text of Min, but the tip image is inactive then.
  m_TipImg->SetColor(is_best ? UISprites::Instance()->GreenTipColor : UISprites::Instance()->RedTipColor);
  m_TipText->SetKey(is_best ? "ProfitGood" : "ProfitLittle");
}

void AdministrationStatisticsItem::OnClickGoToBtn() {
  PlaySound(SoundId::Click);
  const Ref<BaseSport> building = GameEntry::SportsMgr().GetSport(m_SportEnum);
  // With no building to show or a tutorial running, the tap ends with the click sound and the
  // office stays open.
  if (!building || GameEntry::GuideMgr().IsGuiding) return;
  CameraActionMgr::Instance()->FocusCameraOnTarget(building->Center());
  TryHideUIForm(AdministrationForm::UIFormSerialId());
  GameEntry::SportsMgr().ShowUpgradeForm(m_SportEnum);
}

}  // namespace fh
