/*
 * Keeps the double income as an absolute end time in the saved settings, and everything about it
 * is worked out by comparing that with the current time. The same component counts watched videos
 * towards reports and the remove-ads offer, and decides whether an interstitial may show.
 * InitInterTime has to run before an interstitial can pass; after it, each closed form leads
 * through ShowInter to InterRefusal and, if nothing objects, to AdsMgr.
 */
#include "game/mainscreen/ads/ad_mgr_component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/events/event_component.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/day_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/cards/card_mgr_component.h"

namespace fh {
namespace {

constexpr int kVideosPerRemoveAdsOffer = 3;
constexpr double kInterDelaySeconds = 10;
constexpr std::string_view kCheckUIGroups[] = {"Gaming", "Pop", "System"};

constexpr char kTodayAdCount[] = "TodayAdCount";
constexpr int kKeenViewerVideos = 20;

// A report that is due when the day and that day's count of videos both match exactly. No pair
// appears twice in the table, so one video reaches at most one row.
struct Milestone {
  int day;  // since the first login
  int videos;
  std::string_view token;
};

constexpr Milestone kMilestones[] = {
    {0, 5, "ka5yob"},  {0, 8, "bu2fip"},  {0, 10, "go6lyc"}, {0, 12, "lu5kev"},
    {0, 15, "ha3zom"}, {0, 20, "wi8sah"}, {0, 25, "xo3gud"}, {1, 5, "te8nuv"},
    {1, 10, "co9vif"}, {1, 15, "ye7dup"}, {1, 20, "ta9cun"},
};

ADSetting& Saved() { return GameEntry::SettingMgr().ADSetting; }

// The forms that an interstitial would interrupt.
int CountFormsInUse() {
  const auto& ui = GameEntry::UI();
  // Forms still loading count too, since they are about to appear. The HUD does not: with the HUD,
  // one pop-up and one loading form, the result is 2.
  int count = ui.GetAllLoadingUIFormCount();
  for (const std::string_view name : kCheckUIGroups) {
    const Ref<UIGroup> group = ui.GetUIGroup(name);
    if (!group) continue;
    for (const Ref<UIForm>& form : group->GetAllUIForms()) count += form->LogicAs<HUDForm>() == nullptr;
  }
  return count;
}

}  // namespace

void ADMgrComponent::Describe(Fields& fields) { FIELD(IsLog); }

bool ADMgrComponent::IsDoubleAdTime() const { return TimeUtility::Current() < Saved().dueTime; }

bool ADMgrComponent::IsNextCdTime() const { return TimeUtility::Current() < Saved().nextTime; }

double ADMgrComponent::GrantSeconds() const {
  return GameEntry::DataTableMgr().DrContent().Viptime +
         GameEntry::CardMgr().BonusSeconds(CardId::DoubleIncomeTime);
}

double ADMgrComponent::LimitSeconds() const {
  return GameEntry::DataTableMgr().DrContent().Viplimit +
         GameEntry::CardMgr().BonusSeconds(CardId::DoubleIncomeLimit);
}

double ADMgrComponent::LeftSeconds() const {
  // A lapsed end time gives 0 and not a negative number. The upper bound matters if the clock is
  // set back, when the stored end time could lie further away than the limit.
  return std::min(std::max(Saved().dueTime - TimeUtility::Current(), 0.0), LimitSeconds());
}

void ADMgrComponent::RenewGrants() {
  // Two conditions guard the reset: all grants are taken and the lock has run out. A call at
  // exactly nextTime already renews.
  if (Saved().adCount < kGrantsPerDay || IsNextCdTime()) return;
  Saved().adCount = 0;
  Saved().nextTime = 0;
}

void ADMgrComponent::AddADCount() {
  ADSetting& saved = Saved();
  const double now = TimeUtility::Current();
  // Time is added to what is left, or to now if nothing is left, so a long lapse costs nothing.
  // With 100 seconds left, a grant of 50 and a limit of 120, the new end is 120 seconds from now.
  saved.dueTime = std::min(std::max(saved.dueTime, now) + GrantSeconds(), now + LimitSeconds());
  // Equality sets the lock once, on the grant that reaches the limit; a further call would not
  // move it.
  if (++saved.adCount == kGrantsPerDay) saved.nextTime = now + TimeUtility::GetTodayLeftSeconds();
}

void ADMgrComponent::AdjustAd() {
  auto& settings = GameEntry::SettingMgr();
  // Both counters go up before the comparisons, so the video just watched is included. The fifth
  // video on the day of the first login matches the row for day 0 and 5 videos.
  ++Saved().watchedAd;
  settings.Day.Add(kTodayAdCount, 1);

  const int videos = settings.Day.Get(kTodayAdCount);
  const int day = TimeUtility::GetCurrentDays() - settings.Sign.FirstLoginDay;
  for (const Milestone& milestone : kMilestones) {
    if (milestone.day == day && milestone.videos == videos)
      AdsMgr::Instance()->VXEventAdjust(milestone.token);
  }
  // Compares the running total and not the day's count, so this report can come on any day.
  if (Saved().watchedAd == kKeenViewerVideos) AdsMgr::Instance()->VXEventAdjust("DORVVideohigh");
}

void ADMgrComponent::CountForSevenActivity() {
  auto& activity = GameEntry::SettingMgr().SevenActivity;
  if (activity.IsOpen) ++activity.WatchADCount;
}

void ADMgrComponent::RecordWatchAD(bool force_hide) {
  // The count lives in memory and starts again after the third call. If that call forbids the
  // offer, the turn is used up and three more calls are needed.
  if (++_watchCount < kVideosPerRemoveAdsOffer) return;
  _watchCount = 0;
  if (!force_hide) OpenUIForm(UIFormId::RemoveAD);
}

void ADMgrComponent::InitInterTime() {
  loginTime = TimeUtility::Current();
  isInit = true;
  canShowInter = false;
  GameEntry::Event().Subscribe<CloseUIFormCompleteEventArgs>(this, [this](const auto&) { ShowInter(); });
}

void ADMgrComponent::ShowInter() {
  const std::optional<std::string> refusal = InterRefusal();
  if (!refusal) {
    AdsMgr::Instance()->ShowInter();
  } else if (IsLog && !refusal->empty()) {
    Log::Debug("{}", *refusal);
  }
}

// The order decides which reason is given, and the host is asked last, after the game's own
// conditions have passed. The call is not a pure query, because it may set canShowInter.
std::optional<std::string> ADMgrComponent::InterRefusal() {
  const auto& settings = GameEntry::SettingMgr();
  if (!isInit) return "Inter:  not init !";
  if (Saved().IsRemovedAD) return "Inter: remove ad!";
  if (settings.Common.RebronLv == 1 && !settings.SportGroup.IsOpened(SportEnum::Basketball))
    return "Inter: basketball unlock !";
  // Once ten seconds have passed since InitInterTime the flag stays set, so a clock that is later
  // set back does not bring the wait back.
  canShowInter = canShowInter || TimeUtility::Current() - loginTime >= kInterDelaySeconds;
  if (!canShowInter) return "Inter: time limit can not show!";
  if (GameEntry::GuideMgr().IsGuiding) return "Inter: noshow, is in guide!";
  const int count = CountFormsInUse();
  if (IsLog) Log::Debug("Inter: current ui count:{}", count);
  if (count > 0) return "";
  if (!AdsMgr::Instance()->IsInterLoaded()) return "Inter: inter not loaded!";
  return std::nullopt;
}

}  // namespace fh
