/*
 * Draws the sign-in calendar from the state that SignCalendar keeps, and turns button presses into
 * claims. RefreshPage redraws every cell on opening, after a claim and when the date changes,
 * while the countdown is rewritten on each update. Both claim buttons end in GiveRward, one at
 * once and the other after a reward video. A claim that succeeds closes the form, and OnClose then
 * opens a message if the reward was the doubled profit.
 */
#include "game/mainscreen/signin/sign_form.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/utilities/i_time.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/mainscreen/signin/sign_calendar.h"
#include "game/mainscreen/signin/sign_widgets.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {
namespace {

using SignCalendar::kDays;
using SignCalendar::kWeekDays;

constexpr char kPlacement[] = "logindouble";

const LocalizationMgrComponent& Texts() { return GameEntry::LocalizationMgr(); }

}  // namespace

void SignForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(_signItemGroups);
  FIELD(_awardTypeSprites);
  FIELD(normal);
  FIELD(current);
  FIELD(bigNormal);
  FIELD(bigCurrent);
  FIELD(titleText);
  FIELD(adBtn);
  FIELD(signSureButton);
  FIELD(claimedObj);
  FIELD(descObj);
  FIELD(basketPreviewObj);
  FIELD(doublePreviewObj);
  HANDLER(OnClickSignSureBtn);
  HANDLER(OnClickAD);
  HANDLER(OnClickDescClose);
  HANDLER(OnClickClose);
}

void SignForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  AdsMgr::Instance()->ReportPlacementOpened(kPlacement);
  // Comes before RefreshPage, which draws the cells from the claimed days.
  SignCalendar::TakeOverOldClaims();
  // Cleared here so that a win from an earlier opening can't bring up the message in OnClose
  // again.
  has_won_double_profit_ = false;
  descObj->GetObject().SetActive(false);
  RefreshPage();
}

void SignForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // Midnight can pass while the form is open. RefreshPage stores the new date, so this redraws
  // once for each change.
  if (shown_date_ != TimeUtility::GetCurrentDays()) RefreshPage();
  UpdateTimeText();
}

void SignForm::OnClose() {
  if (has_won_double_profit_)
    OpenUIForm(UIFormId::TiaoFu, TiaoFuFormData::Create(Texts().GetString("ProfitX2Tips")));
  UGuiForm::OnClose();
}

// Days count from 1 and the lists from 0. With seven days to a week, day 9 gives group 8 / 7 = 1
// and item 8 % 7 = 1, the second cell of the second week. A day outside the filled groups throws.
SignItem& SignForm::Item(int day) const {
  return *_signItemGroups.at((day - 1) / kWeekDays)->signItems.at((day - 1) % kWeekDays);
}

void SignForm::RefreshPage() {
  shown_date_ = TimeUtility::GetCurrentDays();
  titleText->SetText(Texts().GetString(SignCalendar::IsNewSignIn() ? "CheckIn3" : "CheckIn4"));
  int week = 0;
  for (const Ref<SignItemGroup>& group : _signItemGroups)
    group->weekText->SetText(Texts().GetString("CheckIn1", ++week));
  for (int day = 1; day <= kDays; ++day) RefreshItem(day);
  adBtn->SetActive(SignCalendar::CanDouble());
  signSureButton->SetActive(SignCalendar::IsClaimable());
  claimedObj->SetActive(!SignCalendar::IsClaimable());
  UpdateTimeText();
}

void SignForm::RefreshItem(int day) {
  // The cell after the last claimed one is either due now or waiting for its time. A due cell gets
  // the highlighted background and the today mark, a waiting one the countdown.
  const bool is_next = day == SignCalendar::ClaimedDays() + 1;
  const bool is_due = is_next && SignCalendar::IsClaimable();
  const bool is_big = day % kWeekDays == 0;
  SignItem& item = Item(day);
  item.ShowDay(day, _awardTypeSprites);
  item.bgImg->SetSprite(is_big ? (is_due ? bigCurrent : bigNormal) : (is_due ? current : normal));
  item.todayObj->SetActive(is_due);
  item.hookedObj->SetActive(day <= SignCalendar::ClaimedDays());
  item.timeText->GetObject().Parent()->SetActive(is_next && !is_due);
  // Keeps its own copy of the day, and replaces the action of the previous refresh.
  item.clickAction = [this, day] { OnClickDay(day); };
}

void SignForm::UpdateTimeText() {
  // Sets the text even while its parent is hidden, since RefreshItem alone decides whether it
  // shows.
  Item(SignCalendar::NextDay()).timeText->SetText(ConvertTime(TimeUtility::GetTodayLeftSeconds()));
}

// From a whole day upwards the wait is told in days, with one added for the day begun: 90000
// seconds give 1 + 1 = 2. Anything shorter is told as a clock time, so 3600 seconds read as one
// hour.
std::string SignForm::ConvertTime(double seconds) {
  const int days = static_cast<int>(seconds / TimeUtility::kDaySeconds);
  if (days >= 1) return Texts().GetString("SignInLater", days + 1);
  const int rest = static_cast<int>(seconds) % TimeUtility::kDaySeconds;
  return Texts().GetString("SignInTomorrow", ITime::TimeSecondToString(rest));
}

void SignForm::OnClickSignSureBtn() {
  PlaySound(SoundId::Click);
  GiveRward(TimeUtility::GetCurrentDays(), false);
}

void SignForm::OnClickAD() {
  PlaySound(SoundId::Click);
  if (!SignCalendar::CanDouble()) return;
  if (GameEntry::SettingMgr().ADSetting.IsRemovedAD) GameEntry::AdMgr().CountForSevenActivity();
  // The date is that of the press, so a video that runs past midnight still claims for the day on
  // which it was started. The form may have been closed by the time the reward comes, hence the
  // test.
  AdsMgr::Instance()->ShowReward(kPlacement, this, [this, date = TimeUtility::GetCurrentDays()] {
    if (Available()) GiveRward(date, true);
  });
}

void SignForm::GiveRward(int date, bool isDouble) {
  // Taken before the claim, so that the place is that of the day being claimed and not of one
  // chosen from the state afterwards.
  const Vec3 cell = Item(SignCalendar::NextDay()).GetObject().Position();
  const DRSignIn* claimed = SignCalendar::Claim(date, isDouble, cell);
  // Nothing was claimed, so the form stays open as it is.
  if (claimed == nullptr) return;
  // Must be set before CloseForm, because OnClose reads it.
  has_won_double_profit_ = SignCalendar::AwardOf(*claimed) == SignAward::DoubleProfit;
  RefreshPage();
  CloseForm(true);
}

void SignForm::OnClickDay(int day) {
  PlaySound(SoundId::Click);
  const SignAward award = SignCalendar::AwardOf(SignCalendar::GetSignInData(day));
  descObj->GetObject().SetActive(true);
  descObj->ShowDay(day, _awardTypeSprites);
  // Has to follow ShowDay, which turns the icon on for this award. The basketball preview takes
  // the icon's place.
  if (award == SignAward::Basketball) descObj->HideIcon();
  basketPreviewObj->SetActive(award == SignAward::Basketball);
  doublePreviewObj->SetActive(award == SignAward::DoubleProfit);
}

void SignForm::OnClickDescClose() {
  PlaySound(SoundId::Click);
  descObj->GetObject().SetActive(false);
}

}  // namespace fh
