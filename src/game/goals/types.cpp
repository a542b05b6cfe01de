#include "game/goals/types.h"

#include "game/goals/maintasks/hud_main_task_btn.h"
#include "game/goals/maintasks/main_task_forms.h"
#include "game/goals/maintasks/task_done_tip.h"
#include "game/goals/tutorial/guide_mgr_component.h"

namespace fh {

void AddGoalsTypes() {
  ComponentTypes::Add<GuideMgrComponent>();
  ComponentTypes::Add<HUDMainTaskBtn, TaskDoneTip, TaskRewardForm, TaskTipForm>();
}

}  // namespace fh
