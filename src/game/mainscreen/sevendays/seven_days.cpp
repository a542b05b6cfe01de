/*
 * Works out the states of tasks and point rewards from the saved settings and the tables, and pays
 * out. Nothing is cached: each query reads Saved() again, so a claim shows in the next call.
 * ClaimTask adds to RewardPoint, which decides what is earned; ClaimedRewardPoint and
 * IsSelfClaimed decide what is paid. Both ways of paying collect a Prize with AddTo, record the
 * payment and then hand the prize to Pay.
 */
#include "game/mainscreen/sevendays/seven_days.h"

#include <algorithm>

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/reward_rows.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/goals/tasks/task.h"
#include "game/mainscreen/sevendays/go_targets.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/camera/camera_focus_info.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh::SevenDays {
namespace {

SevenActivitySetting& Saved() { return GameEntry::SettingMgr().SevenActivity; }

bool IsClaimable(const DRSevenActivityTaskConfig* task) { return StateOf(*task) == TaskState::Claimable; }

bool IsEarned(const DRSevenActivityPointReward& reward) { return Saved().RewardPoint >= reward.PointDemand; }

// The summary leaves the claimed mark where it was, so its own flag counts too.
bool IsPaid(const DRSevenActivityPointReward& reward) {
  // The claimed mark is one number for all rewards: at 40, those that demand 20 and 40 are paid
  // and one of 60 is not. This relies on claims in rising order of demand.
  return Saved().ClaimedRewardPoint >= reward.PointDemand || (Saved().IsSelfClaimed && IsEarned(reward));
}

bool IsDue(const DRSevenActivityPointReward& reward) { return IsEarned(reward) && !IsPaid(reward); }

void AddTo(Prize& prize, const DRSevenActivityPointReward& reward) {
  if (IsAthlete(reward)) {
    // Assigned, not counted: several athlete rewards still give one athlete, and none if she is
    // owned. No diamonds replace her.
    prize.hasAthlete = GameEntry::SettingMgr().Famouses.GetFamous(SportEnum::Arrow) == nullptr;
  } else {
    prize.diamonds += reward.DiamonReward;
  }
}

void Pay(const Prize& prize, Vec3 position) {
  if (prize.diamonds > 0) GameEntry::SettingMgr().Common.AddDiamond(prize.diamonds, position);
  if (!prize.hasAthlete) return;
  GameEntry::SettingMgr().Famouses.Famouses.push_back({SportNumber(SportEnum::Arrow)});
  GameEntry::SportsMgr().ShowFamous();
  const CameraFocusInfoData& range = CameraFocusInfo::ArrowFamousData;
  CameraActionMgr::Instance()->FocusCameraOnTarget(range.TargetPos, range.Distance);
}

}  // namespace

// With FirstDay 100, day 100 gives 1 and day 106 gives 7. Day 110 would give 11, which is clamped
// to 7, so the result cannot tell that the activity is over; IsRunning asks SecondsLeft for that.
int Today() { return std::clamp(TimeUtility::GetCurrentDays() - Saved().FirstDay + 1, 1, kDays); }

double SecondsLeft() { return TimeUtility::GetLeftSeconds(Saved().FirstDay + kDays); }

bool IsRunning() { return Saved().IsOpen && SecondsLeft() > 0; }

TaskState StateOf(const DRSevenActivityTaskConfig& task) {
  // Asked first, since a claimed task can still count as achieved and would otherwise be claimable
  // again.
  if (Saved().CheckTaskIsFinished(task.Id)) return TaskState::Claimed;
  if (Task(task).IsAchieve()) return TaskState::Claimable;
  if (task.ForwardTo < 0) return TaskState::Waiting;
  return task.ConditionDesc.empty() || CheckGotBtn(task.ForwardTo) ? TaskState::Open : TaskState::Locked;
}

std::vector<const DRSevenActivityTaskConfig*> TasksOf(int day) {
  std::vector<const DRSevenActivityTaskConfig*> tasks;
  const DRSevenActivityTask* row = Table<DRSevenActivityTask>().GetDataRow(day);
  if (row == nullptr) return tasks;
  // Unfinished tasks are listed from the day's last to its first.
  for (const int id : row->ActivityDate) {
    const DRSevenActivityTaskConfig* task = Table<DRSevenActivityTaskConfig>().GetDataRow(id);
    if (task == nullptr) continue;
    const bool is_finished = IsClaimable(task) || StateOf(*task) == TaskState::Claimed;
    tasks.insert(is_finished ? tasks.end() : tasks.begin(), task);
  }
  // The sort is stable, so the order of insertion decides between equal states. For ids 1 to 4,
  // with 2 claimable, 4 claimed and the rest open, the loop builds 3, 1, 2, 4 and the sort gives
  // 2, 3, 1, 4.
  std::ranges::stable_sort(tasks, {}, [](const auto* task) { return StateOf(*task); });
  return tasks;
}

bool HasClaimableTask() {
  for (int day = 1; day <= Today(); ++day) {
    if (std::ranges::any_of(TasksOf(day), IsClaimable)) return true;
  }
  return false;
}

bool HasNotice(int day) {
  return Saved().IsOpen && day <= Today() && std::ranges::any_of(TasksOf(day), [](const auto* task) {
           return IsClaimable(task) && CheckGotBtn(task->ForwardTo);
         });
}

bool ClaimTask(int task_id) {
  const DRSevenActivityTaskConfig* task = Table<DRSevenActivityTaskConfig>().GetDataRow(task_id);
  if (task == nullptr || !IsClaimable(task)) return false;
  Saved().AddFinishedTask(task_id);
  Saved().RewardPoint += task->RewardPoints;
  return true;
}

RewardState StateOf(const DRSevenActivityPointReward& reward) {
  if (IsPaid(reward)) return RewardState::Claimed;
  const auto& rewards = Table<DRSevenActivityPointReward>();
  // Only the first due reward can be claimed. With 45 points and demands of 20, 40 and 60, the 20
  // comes first and the 40 is locked until that is paid; the 60 is not earned.
  const auto next = std::ranges::find_if(rewards, IsDue);
  return next != rewards.end() && next->Id == reward.Id ? RewardState::Claimable : RewardState::Locked;
}

bool IsAthlete(const DRSevenActivityPointReward& reward) { return reward.CardReward != 0; }

float Progress() {
  const DRSevenActivityPointReward* last = Table<DRSevenActivityPointReward>().MaxIdDataRow();
  if (last == nullptr || IsEarned(*last)) return 1;
  // Below 1, as the last reward is not earned here: 30 points of 120 give 0.25. Without the cast,
  // integer division would give 0.
  return static_cast<float>(Saved().RewardPoint) / last->PointDemand;
}

Prize ClaimReward(int reward_id, Vec3 position) {
  Prize prize;
  const DRSevenActivityPointReward* reward = Table<DRSevenActivityPointReward>().GetDataRow(reward_id);
  if (reward == nullptr || StateOf(*reward) != RewardState::Claimable) return prize;
  AddTo(prize, *reward);
  // Moved up even if the prize is empty, as for an athlete already owned, so the next reward is
  // freed.
  Saved().ClaimedRewardPoint = reward->PointDemand;
  Pay(prize, position);
  return prize;
}

Prize Unclaimed() {
  Prize prize;
  for (const DRSevenActivityPointReward& reward : Table<DRSevenActivityPointReward>()) {
    if (IsDue(reward)) AddTo(prize, reward);
  }
  return prize;
}

void PaySummary(Vec3 position) {
  // Collected before the flag is set: IsSelfClaimed makes every earned reward count as paid, and
  // the prize would be empty.
  const Prize prize = Unclaimed();
  Saved().IsSelfClaimed = true;
  Pay(prize, position);
}

}  // namespace fh::SevenDays
