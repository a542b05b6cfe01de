/*
 * Derives the state of the sign-in calendar from two saved values: how many claims were made in
 * all, and the day number of the last one. The queries work out from them which calendar applies,
 * which day comes next and whether it can be claimed now. Claim is what moves both values on, and
 * it then pays and reports. TakeOverOldClaims sets the count from an older save, so it belongs
 * before any query that relies on the count.
 */
#include "game/mainscreen/signin/sign_calendar.h"

#include <stdexcept>

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/day_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/tables/reward_rows.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/mainscreen/popups/pop_form_mgr_component.h"
#include "game/presentation/forms/ui_form_id.h"
#include "game/sports/building/base_sport.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh::SignCalendar {
namespace {

constexpr char kOfferedCounter[] = "DailySignIn";
// Attribution tokens, by the number of claims made in all.
constexpr std::pair<int, std::string_view> kMilestones[] = {
    {2, "ba8kit"}, {4, "fo5tiv"}, {6, "nu3bax"}, {7, "ze2mop"}};

SettingMgrComponent& Saved() { return GameEntry::SettingMgr(); }
int SignedCount() { return Saved().SignNew.SignedCount; }

void GiveBasketball() {
  Saved().Sign.IsBasketball = true;
  Saved().Basketball.m_SportNum = SignSetting::kGiftedBasketballPlaces;
  // The gift is saved even if there is no such building to refresh.
  if (const auto sport = GameEntry::SportsMgr().GetSport(SportEnum::Basketball)) sport->UpdateArt([] {});
}

void Pay(const DRSignIn& row, bool is_double, Vec3 from) {
  // The multiple reaches only diamonds and gold; the other awards ignore it.
  const int multiple = is_double ? GameEntry::DataTableMgr().DrContent().Checkmultiple : 1;
  switch (AwardOf(row)) {
    case SignAward::Diamonds:
      if (row.AwardParameter > 0) Saved().Common.AddDiamond(row.AwardParameter * multiple, from);
      break;
    case SignAward::Gold:
      // Multiplied as a double, so a large amount can't overflow an int.
      if (row.AwardParameter > 0)
        Saved().Common.AddGoldCoin(static_cast<double>(row.AwardParameter) * multiple, from);
      break;
    case SignAward::DoubleProfit: Saved().Sign.IsDouble = true; break;
    case SignAward::Basketball: GiveBasketball(); break;
    case SignAward::Percent: break;
  }
}

void ReportClaim() {
  // The count rises by one per claim, so an exact match sends each token once. It must already
  // include the present claim: the second claim matches the entry for 2.
  for (const auto& [count, token] : kMilestones) {
    if (count == SignedCount()) AdsMgr::Instance()->VXEventAdjust(token);
  }
  AdsMgr::Instance()->TAEventPropertie("gt_signin", {{"signin_time", std::to_string(SignedCount())}});
}

}  // namespace

void OfferOnceADay() {
  const bool has_begun = Saved().Common.RebronLv > 1 || Saved().SportGroup.IsOpened(SportEnum::Basketball);
  if (!has_begun || Saved().Day.Get(kOfferedCounter) > 0) return;
  // Marked before the form is queued, so another call on the same day adds no second one.
  Saved().Day.Set(kOfferedCounter, 1);
  GameEntry::PopFormMgr().PushForm(UIFormId::Sign);
}

void TakeOverOldClaims() {
  std::vector<int>& old_claims = Saved().Sign.SignedCounts;
  // Once taken over, the old list is empty. Without this test a later call would set the count
  // back to 0.
  if (!old_claims.empty()) Saved().SignNew.SignedCount = static_cast<int>(old_claims.size());
  old_claims.clear();
}

bool IsNewSignIn() {
  // The 28th claim brings the count to kDays, yet the first calendar stays for the rest of that
  // day. On the next day the second takes over.
  return SignedCount() < kDays ||
         (SignedCount() == kDays && Saved().SignNew.LastLoginDay == TimeUtility::GetCurrentDays());
}

const DRSignIn& GetSignInData(int day) {
  const DRSignIn* row =
      IsNewSignIn() ? Table<DRSignIn>().GetDataRow(day) : Table<DRSignInWith4Weeks>().GetDataRow(day);
  if (row == nullptr) throw std::out_of_range(fmt::format("The sign-in calendar has no day {}.", day));
  return *row;
}

SignAward AwardOf(const DRSignIn& row) { return static_cast<SignAward>(row.AwardType); }

bool IsClaimable() { return Saved().SignNew.LastLoginDay < TimeUtility::GetCurrentDays(); }

// Counts of 0, 27, 28 and 30 give days 1, 28, 1 and 3.
int NextDay() { return SignedCount() % kDays + 1; }

int ClaimedDays() {
  // Right after the 28th claim NextDay is already 1, which would show an empty calendar. Until the
  // next day this gives 28 instead, and then 0.
  const bool has_just_ended = !IsClaimable() && SignedCount() > 0 && NextDay() == 1;
  return has_just_ended ? kDays : NextDay() - 1;
}

bool CanDouble() {
  const SignAward award = AwardOf(GetSignInData(NextDay()));
  return IsClaimable() && (award == SignAward::Diamonds || award == SignAward::Gold);
}

const DRSignIn* Claim(int date, bool is_double, Vec3 from) {
  SignNewSetting& claims = Saved().SignNew;
  if (claims.LastLoginDay >= date) return nullptr;
  // Before the count moves on: a video may end after midnight, when the last claim would change the calendar.
  const DRSignIn& row = GetSignInData(NextDay());
  // Count and date move before the payment, so the claim is already on record when the reward is
  // given, and ReportClaim sees the new count.
  ++claims.SignedCount;
  claims.LastLoginDay = date;
  Pay(row, is_double, from);
  Saved().SaveAtEndOfFrame();
  ReportClaim();
  return &row;
}

}  // namespace fh::SignCalendar
