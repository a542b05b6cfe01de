/*
 * Cancels the pending reminders whenever the app pauses or resumes, and on a pause schedules them
 * anew from the current settings. The comeback and daily reminders are set on each pause; the
 * match reminder also needs a team and an unlock day that has come. Delivery times are in seconds
 * on the wall clock.
 */
#include "game/mainscreen/notifications/notification_mgr_component.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/host/notifications.h"
#include "engine/time/time.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/team_settings.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/progression/offline/offline_mgr_component.h"

namespace fh {
namespace {

constexpr double kDay = TimeUtility::kDaySeconds;
constexpr double kDailyReminderTime = 12 * TimeUtility::kHourSeconds;
constexpr double kMatchReminderTime = 8 * TimeUtility::kHourSeconds;

// Rounds the clock down to a whole number of days: with days of 86400 seconds, a clock of 90000
// gives 86400.
double StartOfToday() { return std::floor(Time::WallClock() / kDay) * kDay; }

// Comes when the offline profit stops growing.
void ScheduleComeback() {
  const bool has_manager = GameEntry::SettingMgr().Common.offlineVip;
  const float delay =
      has_manager ? OfflineMgrComponent::kVipLimitSeconds : OfflineMgrComponent::kLimitSeconds;
  Notifications::Schedule(
      {GameEntry::LocalizationMgr().GetString("PushMessage1"), Time::WallClock() + delay});
}

// Starts tomorrow even if today's hour is still ahead: after a pause at 09:00 the first one is due
// 27 hours later, at 12:00.
void ScheduleDaily() {
  Notifications::Schedule({GameEntry::LocalizationMgr().GetString("PushMessage2"),
                           StartOfToday() + kDay + kDailyReminderTime, kDay});
}

void ScheduleNextCup() {
  Log::Debug("Sport Match 1");
  auto& teams = GameEntry::SettingMgr().SportTeamGroup;
  if (teams.Teams.empty()) return;
  Log::Debug("Sport Match 2");
  // An UnlockDay of zero or less counts as not unlocked.
  if (teams.UnlockDay <= 0 || TimeUtility::GetCurrentDays() < teams.UnlockDay) return;
  // Without a match type the first team is taken, which relies on the check for an empty list
  // above. The lookup by type may find none, hence the null check.
  const SportTeamSetting* team =
      teams.MatchType <= 0 ? &teams.Teams.front() : teams.GetNextTeamSetting(teams.MatchType);
  if (team == nullptr) return;

  SportEnum sport = ToSportEnum(team->SportType);
  // Any sport but football and tennis is announced as basketball.
  if (sport != SportEnum::Football && sport != SportEnum::Tennis) sport = SportEnum::Basketball;
  double delivery = StartOfToday() + kMatchReminderTime;
  // Paused at 07:00, the reminder is due at 08:00 today; paused at 08:00 or later, at 08:00
  // tomorrow.
  if (delivery <= Time::WallClock()) delivery += kDay;

  const auto& texts = GameEntry::LocalizationMgr();
  std::string body = texts.GetString("PushMessageMatch", texts.GetSportName(sport));
  Log::Debug("{}", body);
  // The text is moved away here, so it has to be logged before.
  Notifications::Schedule({std::move(body), delivery, kDay});
}

}  // namespace

void NotificationMgrComponent::OnCreate() {
  FrameworkComponent::OnCreate();
  Notifications::Initialize({"reminder_channel1", "Reminder Channel", "Reminder notifications"});
}

void NotificationMgrComponent::RefreshNotification(bool paused) {
  Notifications::CancelAll();
  // Comes after the cancelling, so that a return to the game clears the reminders and sets none.
  if (!paused) return;
  ScheduleComeback();
  ScheduleDaily();
  ScheduleNextCup();
}

}  // namespace fh
