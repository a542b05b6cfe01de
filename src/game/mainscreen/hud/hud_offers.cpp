/*
 * Offers are settled at three rates. Opening and reveal deal with what is owned and whether the
 * bundle is on, each second brings the starter pack and the grow gift up to date, and each frame
 * advances the bundle's countdown. The bundle's button doubles as its state: the countdown runs
 * only while it is active, and the reveal reads it to decide on the special discount and the
 * double income.
 */
#include "game/mainscreen/hud/hud_offers.h"

#include "engine/ui/text.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/i_date_prefs.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/tables/reward_rows.h"
#include "game/foundation/utilities/collections.h"
#include "game/foundation/utilities/i_time.h"
#include "game/mainscreen/offers/timed_offer_forms.h"

namespace fh {
namespace {

// Shows the time left of something that began at `start`. False once it is over, or if it never began.
bool ShowCountdown(Text& label, const StoredDate& start, double seconds) {
  const double left = start.SecondsLeftOf(seconds);
  // Fractions are cut off: with 0.4 seconds left the label is given 0 while the result is still
  // true.
  if (left > 0) label.SetText(ITime::TimeSecondToString(static_cast<int>(left)));
  return left > 0;
}

bool IsBundleOn() {
  const auto& settings = GameEntry::SettingMgr();
  // Holding either of these rules the bundle out on every day.
  if (settings.Common.offlineVip || settings.Common.IsSpecialDiscount) return false;
  const DRContent& content = GameEntry::DataTableMgr().DrContent();
  // Players without ads have a first day of their own in the table.
  const int first_day = settings.ADSetting.IsRemovedAD ? content.Recommend2 : content.Recommend3;
  return HUDOffers::IsBundleDay(settings.Sign.LoginDays, first_day, content.Recommendtime);
}

}  // namespace

bool HUDOffers::IsBundleDay(int login_days, int first_day, int period) {
  const int days = login_days - first_day;
  // With a first day of 3 and a period of 7, login day 4 gives 1 and day 11 gives 8, whose
  // remainder is 1, so both are on; day 5 gives 2 and is off. With a period of 0 only day 4
  // counts, and the division by zero is avoided.
  return days > 0 && (period == 0 ? days : days % period) == 1;
}

void HUDOffers::Describe(Fields& fields) {
  FIELD(m_SpecialDiscountBtn);
  FIELD(m_ADBtn);
  FIELD(m_SantaClausBtnObj);
  FIELD(m_btnOnePlus);
  FIELD(m_btnOnePlusText);
  FIELD(m_ChuangYeObj);
  FIELD(m_ChuangYeTime);
  FIELD(m_GrowGiftBtn);
  FIELD(m_GrowGiftNotice);
}

void HUDOffers::OnScreenOpen() {
  m_SantaClausBtnObj->SetActive(!GameEntry::SettingMgr().Common.HasSantaClaus);
  HideOwnedPerks();
}

// The statue and Santa leave the column once they are held, and so do the manager and the removal of ads,
// so that the buttons below them move up in the same way whichever was bought.
void HUDOffers::HideOwnedPerks() {
  const auto& settings = GameEntry::SettingMgr();
  // Both buttons are found by object name below this part, so renaming either object breaks the
  // lookup.
  GetObject().Find("OnClickManagerBtn")->SetActive(!settings.Common.offlineVip);
  GetObject().Find("OnClickRemoveADBtn")->SetActive(!settings.ADSetting.IsRemovedAD);
}

void HUDOffers::OnScreenReveal() {
  // Must come first, since the two offers below depend on whether the bundle's button ended up
  // active.
  InitOnePlusActive();
  const auto& settings = GameEntry::SettingMgr();
  const bool is_bundle_shown = m_btnOnePlus->IsActiveSelf();
  m_SpecialDiscountBtn->SetActive(!settings.Common.IsSpecialDiscount && !is_bundle_shown);
  // The double income stays once ads are removed: its form then grants without a video.
  m_ADBtn->SetActive(!is_bundle_shown);
  HideOwnedPerks();
}

void HUDOffers::RefreshEverySecond() {
  UpdateGrowGift();
  UpdateChuangYeTime();
}

void HUDOffers::InitOnePlusActive() {
  const bool is_on = IsBundleOn();
  if (is_on) {
    // Called at every reveal of a bundle day, so it must go on with a countdown already begun.
    // Clearing on other days lets the next bundle day start a new one.
    IDatePrefs::onePlusTime.ResumeOrStart();
  } else {
    IDatePrefs::onePlusTime.Clear();
  }
  m_btnOnePlus->SetActive(is_on);
  // Needs the button to be active already, as it returns at once otherwise. If the time has run
  // out, it hides the button again before the reveal reads it.
  UpdateOnePlusTime();
}

void HUDOffers::UpdateOnePlusTime() {
  if (!m_btnOnePlus->IsActiveSelf()) return;
  const int seconds = GameEntry::DataTableMgr().DrContent().Recommend;
  if (!ShowCountdown(*m_btnOnePlusText, IDatePrefs::onePlusTime, seconds)) CloseOnePlusActive();
}

void HUDOffers::UpdateChuangYeTime() {
  m_ChuangYeObj->SetActive(!Offers::HasStarterPack() &&
                           ShowCountdown(*m_ChuangYeTime, IDatePrefs::chuangyeTime, ChuangYeForm::maxTime));
}

void HUDOffers::UpdateGrowGift() {
  const auto& settings = GameEntry::SettingMgr();
  bool is_any_left = false;
  bool is_any_ready = false;
  for (const DRGrowGift& gift : Table<DRGrowGift>()) {
    const bool is_built = settings.SportGroup.IsOpened(ToSportEnum(gift.StadiumName));
    const bool is_claimed = Contains(settings.GrowGift.ClaimedIds, gift.Id);
    // A gift is left unless its venue is open and it is claimed; it is ready when the venue is
    // open and it is unclaimed. An unopened venue thus keeps the button without lighting the
    // notice. An empty table leaves both flags false.
    is_any_left |= !is_built || !is_claimed;
    is_any_ready |= is_built && !is_claimed;
  }
  m_GrowGiftBtn->SetActive(is_any_left);
  // Ready gifts are announced only to players who have bought the offer.
  m_GrowGiftNotice->SetActive(is_any_ready && settings.GrowGift.IsPurchased);
}

}  // namespace fh
