/*
 * The wheel, the membership and the card box are refreshed every second, the sign-in at each
 * attention check. Those refreshes only ever bring the wheel's and the membership's buttons back;
 * hiding them is left to the opening of the screen and to timers that start after the last reward,
 * so a button doesn't vanish under the player's finger. A separate timer runs the newcomer check.
 */
#include "game/mainscreen/hud/hud_daily_rewards.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/day_setting.h"
#include "game/foundation/settings/i_date_prefs.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/mainscreen/offers/offers.h"
#include "game/mainscreen/shop/shop_boxes.h"
#include "game/mainscreen/signin/sign_calendar.h"
#include "game/mainscreen/wheel/prize_wheel.h"

namespace fh {
namespace {

constexpr int kSignDays = 7;
// For which a button stays after its last reward of the day was taken.
constexpr double kWheelLingerSeconds = 180;
constexpr double kMembershipLingerSeconds = 300;

constexpr char kAlertTimer[] = "UpdateAlert";
constexpr char kAlertCount[] = "AlertCount";
constexpr double kAlertSeconds = 20;
// The first check comes 20 seconds after opening; while the tutorial runs or the screen is hidden,
// it is repeated after 2 more.
constexpr double kAlertRetrySeconds = 2;
constexpr int kNewcomerDays = 3;

int Today(const std::string& counter) { return GameEntry::SettingMgr().Day.Get(counter); }

using PrizeWheel::SpinsLeft;

}  // namespace

void HUDDailyRewards::Describe(Fields& fields) {
  FIELD(m_SignBtnObj);
  FIELD(m_SignNotification);
  FIELD(m_btnTurntable);
  FIELD(m_spinCount);
  FIELD(m_SubsObj);
  FIELD(m_SubsEffect);
  FIELD(m_BoxRedPoint);
}

void HUDDailyRewards::OnScreenOpen() {
  m_btnTurntable->SetActive(SpinsLeft() > 0);
  // Hidden first, because UpdateMembership can show this button but not hide it.
  m_SubsObj->SetActive(false);
  UpdateMembership();
  RestartTimer(kAlertTimer, kAlertSeconds, [this] { UpdateAlert(); });
}

void HUDDailyRewards::OnScreenReveal() {
  // Six recorded sign-ins keep the button, the seventh removes it.
  m_SignBtnObj->SetActive(GameEntry::SettingMgr().Sign.SignedCounts.size() < kSignDays);
}

void HUDDailyRewards::RefreshEverySecond() {
  UpdateTurntable();
  UpdateBoxRedPoint();
  UpdateMembership();
}

void HUDDailyRewards::CheckAttention() { m_SignNotification->SetActive(SignCalendar::IsClaimable()); }

void HUDDailyRewards::ShowTableturn() {
  IDatePrefs::turntableTime.Restart();
  m_btnTurntable->SetActive(true);
}

void HUDDailyRewards::CloseTurnTable() {
  if (SpinsLeft() > 0) return;
  // Counts the spins again when the time is up, since new ones may have arrived during the three
  // minutes.
  RestartTimer("HideTurntable", kWheelLingerSeconds, [this] { m_btnTurntable->SetActive(SpinsLeft() > 0); });
}

void HUDDailyRewards::BuyDingyueGet() {
  m_SubsEffect->SetActive(false);
  // Hides without asking again; if diamonds are waiting by then, the next refresh shows the button
  // within about a second.
  RestartTimer("HideSubs", kMembershipLingerSeconds, [this] { m_SubsObj->SetActive(false); });
}

void HUDDailyRewards::UpdateTurntable() {
  const int spins = SpinsLeft();
  // A new day brings the button back.
  if (spins > 0) m_btnTurntable->SetActive(true);
  // The badge goes at zero spins even while the button itself lingers.
  m_spinCount->GetObject().Parent()->SetActive(spins > 0);
  m_spinCount->SetText(std::to_string(spins));
}

void HUDDailyRewards::UpdateMembership() {
  const bool are_diamonds_waiting = Offers::AreMembershipDiamondsWaiting();
  if (are_diamonds_waiting) m_SubsObj->SetActive(true);
  m_SubsEffect->SetActive(are_diamonds_waiting);
}

void HUDDailyRewards::UpdateBoxRedPoint() {
  // A wood box needs a video that is ready to play, whereas an affordable gold box lights the dot
  // by itself.
  const bool has_free_box = ShopBoxes::WoodBoxesLeft() > 0 && AdsMgr::Instance()->IsReadyReward();
  m_BoxRedPoint->SetActive(has_free_box || ShopBoxes::CanAffordGoldBox());
}

// Marks the day on which a newcomer first had the main screen to themselves for a while.
void HUDDailyRewards::UpdateAlert() {
  if (GameEntry::GuideMgr().IsGuiding || !HUDForm::IsShown()) {
    StartTimer(kAlertTimer, kAlertRetrySeconds, [this] { UpdateAlert(); });
    return;
  }
  auto& settings = GameEntry::SettingMgr();
  // Login day 3 still passes and day 4 doesn't. The counter belongs to the day, so reopening the
  // screen doesn't mark the same day twice.
  if (settings.Sign.LoginDays > kNewcomerDays || Today(kAlertCount) > 0) return;
  settings.Day.Set(kAlertCount, 1);
  Log::Debug("请求弹窗");
}

}  // namespace fh
