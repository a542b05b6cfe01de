/*
 * Feeds two separate signals from the saved progress. The dot follows the main task and every
 * achievement left, while the tip hangs on what AnnounceAchieved reports, which looks at the first
 * few alone, so the dot can be lit with no tip shown.
 */
#include "game/goals/tasks/hud_task_tips.h"

#include <algorithm>

#include "game/foundation/registry/game_entry.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/goals/tasks/task_mgr_component.h"
#include "game/mainscreen/hud/hud_form.h"

namespace fh {

bool HUDTaskTips::IsRewardWaiting() {
  const Ref<MainTaskMgr> main_task = MainTaskMgr::Instance();
  if (main_task && main_task->CanGetCur()) return true;
  return std::ranges::any_of(GameEntry::TaskMgr().LeftTaskList(),
                             [](const Task& task) { return task.IsAchieve(); });
}

void HUDTaskTips::Describe(Fields& fields) { FIELD(m_TaskNotification); }

void HUDTaskTips::RefreshEverySecond() { m_TaskNotification->SetActive(IsRewardWaiting()); }

void HUDTaskTips::CheckAttention() {
  if (GameEntry::TaskMgr().AnnounceAchieved()) HUDForm::Instance()->ShowTaskDoneTip();
}

}  // namespace fh
