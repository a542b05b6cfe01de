/*
 * Registers the component classes of tasks, matches, teams and the tutorial with ComponentTypes,
 * under which templates find them. It keeps no state of its own; AddGoalsTypes has to run before a
 * template that uses one of these classes is loaded.
 */
#include "game/goals/types.h"

#include "game/goals/maintasks/hud_main_task_btn.h"
#include "game/goals/maintasks/main_task_forms.h"
#include "game/goals/maintasks/task_done_tip.h"
#include "game/goals/match/hud_match_button.h"
#include "game/goals/match/match_forms.h"
#include "game/goals/tasks/hud_task_tips.h"
#include "game/goals/tasks/task_form.h"
#include "game/goals/tasks/task_mgr_component.h"
#include "game/goals/teams/forms/honor_form.h"
#include "game/goals/teams/forms/sport_ability_component.h"
#include "game/goals/teams/forms/sport_match_form.h"
#include "game/goals/teams/forms/sport_match_vs_form.h"
#include "game/goals/teams/forms/sport_team_form.h"
#include "game/goals/teams/forms/sport_team_introduce_form.h"
#include "game/goals/teams/forms/sport_team_logo_form.h"
#include "game/goals/teams/forms/sport_team_train_form.h"
#include "game/goals/teams/sport_match_hud_button.h"
#include "game/goals/teams/sport_team_match_mgr_component.h"
#include "game/goals/tutorial/guide_form.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/goals/tutorial/guide_spotlight.h"
#include "game/goals/tutorial/guide_tip.h"

namespace fh {

void AddGoalsTypes() {
  // A new component needs its header included above and its class in one of these lists. Rows such
  // as TaskItem are listed beside their forms, since each is a component class of its own.
  ComponentTypes::Add<TaskMgrComponent, HUDTaskTips, TaskForm, TaskItem, MainTaskItem>();
  ComponentTypes::Add<MatchMgrComponent, MatchForm, MatchRewardForm, HUDMatchButton>();
  ComponentTypes::Add<SportTeamMatchMgrComponent, SportAbilityComponent, SportTeamForm, SportTeamItem,
                      SportTeamTrainForm, SportTeamLogoForm, SportTeamLogoItem, SportTeamIntroduceForm,
                      HonorForm, HonorItem>();
  ComponentTypes::Add<SportMatchHUDButton, SportMatchForm, SportMatchVsForm, SportMatchSide,
                      SportMatchResultForm>();
  // GuideForm only holds references to the spotlight and the tip, so they are registered as well.
  ComponentTypes::Add<GuideMgrComponent, GuideForm, GuideSpotlight, GuideTip>();
  ComponentTypes::Add<HUDMainTaskBtn, TaskDoneTip, TaskRewardForm, TaskTipForm>();
}

}  // namespace fh
