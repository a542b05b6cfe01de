/*
 * Keeps the list of unclaimed achievements, built from the table minus the ids saved as claimed.
 * Init must run before the list is used, and afterwards SetTaskAchieved keeps the list and the
 * save in step. Announcing is separate from claiming: it has its own saved list of ids and leaves
 * the tasks where they are.
 */
#include "game/goals/tasks/task_mgr_component.h"

#include <algorithm>
#include <ranges>

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/goal_rows.h"
#include "game/foundation/utilities/collections.h"
#include "game/mainscreen/host/ads_mgr.h"

namespace fh {
namespace {

constexpr int kAnnouncedTasks = 3;

}  // namespace

// Starts from an empty list, so a repeated call does not double the tasks.
void TaskMgrComponent::Init() {
  left_tasks_.clear();
  for (const DRTask& row : Table<DRTask>()) {
    if (!Contains(GameEntry::SettingMgr().TaskSetting.achievedTask, row.Id)) left_tasks_.emplace_back(row);
  }
}

const Task* TaskMgrComponent::GetTask(int taskId) const {
  const auto found = std::ranges::find(left_tasks_, taskId, &Task::Id);
  return found != left_tasks_.end() ? &*found : nullptr;
}

// An id that is no longer in the list pays nothing, which makes a second claim harmless. Whether
// the goal is reached is not checked here.
void TaskMgrComponent::SetTaskAchieved(int taskId, Vec3 effectDiamond) {
  const auto task = std::ranges::find(left_tasks_, taskId, &Task::Id);
  if (task == left_tasks_.end()) return;
  // Read before the erase, which invalidates `task`.
  const int diamonds = task->Reward();
  left_tasks_.erase(task);
  GameEntry::SettingMgr().TaskSetting.achievedTask.push_back(taskId);
  GameEntry::SettingMgr().Common.AddDiamond(diamonds, effectDiamond);
  AdsMgr::Instance()->ReportDiamondsGained("task", diamonds);
}

// Const only towards the list; it writes to the save. The window slides: once one of the first
// three is claimed, the fourth is looked at too.
bool TaskMgrComponent::AnnounceAchieved() const {
  SettingMgrComponent& settings = GameEntry::SettingMgr();
  bool has_news = false;
  for (const Task& task : left_tasks_ | std::views::take(kAnnouncedTasks)) {
    if (!task.IsAchieve() || Contains(settings.TaskSetting.tipedTask, task.Id())) continue;
    settings.TaskSetting.tipedTask.push_back(task.Id());
    AdsMgr::Instance()->TAEventPropertie("task_finish",
                                         {{"online_day_num", std::to_string(settings.Common.OnlineDay)},
                                          {"taskid", std::to_string(task.Id())}});
    has_news = true;
  }
  // Saves only on news, so that repeated calls without any do not write each time.
  if (has_news) settings.Save(false);
  return has_news;
}

}  // namespace fh
