/*
 * Turns a row of either task table into the same kind of goal and works out how far it has come.
 * GetValue picks the saved counter or level by the task's type, and the ratio, the progress text
 * and IsAchieve all compare that one value with Target. Nothing is cached, so two calls can differ
 * if the save changes between them.
 */
#include "game/goals/tasks/task.h"

#include <algorithm>

#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/team_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/tables/goal_rows.h"
#include "game/foundation/tables/reward_rows.h"

namespace fh {

Task::Task(const DRTask& row)
    : id_(row.Id),
      type_(static_cast<TaskType>(row.TaskType)),
      parameter1_(row.Parameter1),
      parameter2_(row.Parameter2),
      reward_(row.RewardDiamond),
      introduce_(row.Introduce) {}

Task::Task(const DRSevenActivityTaskConfig& row)
    : id_(row.Id),
      type_(static_cast<TaskType>(row.ActivityTaskType)),
      parameter1_(row.ActivityParameter1),
      parameter2_(row.ActivityParameter2),
      reward_(row.RewardPoints),
      introduce_(row.ActivityIntroduce) {}

// In these kinds parameter1 is a sport's number. In others it can be the target itself, so reading
// it as a sport there would give a wrong name and picture.
SportEnum Task::Sport() const {
  switch (type_) {
    case TaskType::SportLevel:
    case TaskType::SportPlaces:
    case TaskType::SportCustomers:
    case TaskType::Trainings:
    case TaskType::TeamHired:
    case TaskType::SportBuilt: return ToSportEnum(parameter1_);
    default: return SportEnum::None;
  }
}

// A sport that is not open counts as level 0 with 0 places, and its setting is not looked up.
int Task::GetValue() const {
  const SavedObjects& saved = GameEntry::SettingMgr();
  const SportEnum sport = Sport();
  const bool is_built = saved.SportGroup.IsOpened(sport);
  switch (type_) {
    case TaskType::VendingCollections: return saved.Common.collectVending;
    case TaskType::SportLevel: return is_built ? saved.GetSportSetting(sport)->m_Lv : 0;
    case TaskType::SportPlaces: return is_built ? saved.GetSportSetting(sport)->m_SportNum : 0;
    case TaskType::SportCustomers:
      return IsSport(sport) ? saved.Common.GetSportForeverSetting(sport).sportedCustomerCount : 0;
    case TaskType::Gates: return static_cast<int>(saved.GateGroup.openedGates.size());
    case TaskType::LockerLevel: return saved.Locker.m_Lv;
    // The saved level is one ahead of the count: level 1 means no rebirth yet, level 3 means two.
    case TaskType::Rebirths: return saved.Common.RebronLv - 1;
    case TaskType::MarketingLevel: return saved.Marketing.m_Lv;
    case TaskType::Videos: return saved.SevenActivity.WatchADCount;
    case TaskType::Campaigns: return saved.SevenActivity.MarketingCount;
    case TaskType::Trainings: return saved.SevenActivity.GetTrainCount(parameter1_);
    // Yields 1 or 0. The row needs a parameter2 of 1, since with 0 Target falls back to
    // parameter1, the sport's number.
    case TaskType::TeamHired: return saved.SportTeamGroup.GetTeamSetting(parameter1_) != nullptr;
    case TaskType::TeamMatches: return saved.SevenActivity.TeamMatchCount;
    case TaskType::LoginDays: return saved.SevenActivity.LoginDay;
    case TaskType::SportBuilt: return is_built;
  }
  // Reached by a number from the table that has no case above; -1 keeps such a task short of any
  // target from 0 up.
  return -1;
}

// The first check caps the ratio at 1 and also keeps a target of 0 away from the division. A value
// of 3 with a target of 10 gives 0.3, and the -1 of an unknown kind gives 0.
float Task::GetProcessRatio() const {
  if (IsAchieve()) return 1;
  return GetValue() > 0 ? static_cast<float>(GetValue()) / Target() : 0;
}

std::string Task::GetProcessString() const {
  return fmt::format("{}/{}", std::min(GetValue(), Target()), Target());
}

// The text's first argument is the sport's name, or else parameter1 as a number; parameter2 is
// passed on only when it is set.
std::string Task::GetTaskIntroduce() const {
  const LocalizationMgrComponent& texts = GameEntry::LocalizationMgr();
  const std::string subject = IsSport(Sport()) ? texts.GetSportName(Sport()) : std::to_string(parameter1_);
  return parameter2_ > 0 ? texts.GetString(introduce_, subject, parameter2_)
                         : texts.GetString(introduce_, subject);
}

}  // namespace fh
