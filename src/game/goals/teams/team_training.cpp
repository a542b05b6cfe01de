/*
 * Runs a team's training from two saved numbers, the ability and the start time, and no timer.
 * Whether it still runs is worked out from the clock on demand, and BringUpToDate gives the point
 * once the time is up. Start uses up one of the day's trainings, and SpeedUp completes the running
 * one for diamonds.
 */
#include "game/goals/teams/team_training.h"

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/goals/teams/team_roster.h"
#include "game/mainscreen/host/ads_mgr.h"

namespace fh::TeamTraining {
namespace {

bool HasStarted(const SportTeamSetting& team) { return team.TrainAbility >= 1 && team.TrainTime >= 1; }

// Clears the training even when the saved number is no ability, so that it cannot hold up the
// team; only the point is left out then.
void Complete(SportTeamSetting& team) {
  const auto ability = static_cast<TeamAbility>(team.TrainAbility);
  if (IsAbility(ability)) ++AbilityOf(team, ability);
  team.TrainAbility = 0;
  team.TrainTime = 0;
}

void Count(SportTeamSetting& team) {
  // The price is asked before either count changes. It must not be None, which would count as a
  // video; Start has ruled that out.
  ++(NextPrice(team) == Price::Free ? team.TrainFreeCount : team.TrainAdCount);
  ++team.TrainCount;
  SevenActivitySetting& activity = GameEntry::SettingMgr().SevenActivity;
  if (activity.IsOpen) activity.AddTrainCount(team.SportType);
  AdsMgr::Instance()->TAEventPropertie("gt_team_train",
                                       {{"teamid", std::to_string(TeamRoster::InfoOf(team).Index)},
                                        {"train_time", std::to_string(team.TrainCount)},
                                        {"TotalCapacity", std::to_string(Total(AbilitiesOf(team)))}});
}

}  // namespace

// Free ones go first: with 5 free and 2 by video used, the next is Video, and with 5 and 5 it is
// None.
Price NextPrice(const SportTeamSetting& team) {
  if (team.TrainFreeCount < kFreePerDay) return Price::Free;
  return team.TrainAdCount < kVideosPerDay ? Price::Video : Price::None;
}

double LeftSeconds(const SportTeamSetting& team) {
  return HasStarted(team) ? std::max(0.0, kSeconds - (TimeUtility::Current() - team.TrainTime)) : 0;
}

void BringUpToDate(SportTeamSetting& team) {
  if (const int today = TimeUtility::GetCurrentDays(); team.TrainDay < today) {
    team.TrainDay = today;
    team.TrainFreeCount = 0;
    team.TrainAdCount = 0;
  }
  // LeftSeconds is 0 both for no training and for one whose time is up, so HasStarted has to tell
  // them apart.
  if (HasStarted(team) && !IsRunning(team)) Complete(team);
}

bool Start(SportTeamSetting& team, TeamAbility ability) {
  // Comes first, or an ended training would be overwritten before its point was given, and
  // yesterday's counts could refuse the start.
  BringUpToDate(team);
  if (IsRunning(team) || NextPrice(team) == Price::None) return false;
  team.TrainAbility = static_cast<int>(ability);
  team.TrainTime = TimeUtility::Current();
  Count(team);
  return true;
}

bool SpeedUp(SportTeamSetting& team) {
  // Running is checked first, so no diamonds go for a team that has nothing to speed up.
  if (!IsRunning(team) || !GameEntry::SettingMgr().Common.TakeOffDiamond(kSpeedUpDiamonds)) return false;
  Complete(team);
  return true;
}

}  // namespace fh::TeamTraining
