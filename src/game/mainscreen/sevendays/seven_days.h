// The rules of the seven-day activity, which runs over the first seven days of play. Each task gives its
// points once, and each reward that the points earn is paid once: claimed in order, or by the summary after
// the last day.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace fh {

struct DRSevenActivityPointReward;
struct DRSevenActivityTaskConfig;

namespace SevenDays {

inline constexpr int kDays = 7;

// From 1 to kDays, whatever the clock says.
int Today();
double SecondsLeft();
// Open, and not over.
bool IsRunning();

// In the order in which the form lists them.
enum class TaskState { Claimable, Open, Locked, Waiting, Claimed };

TaskState StateOf(const DRSevenActivityTaskConfig& task);
// By state.
std::vector<const DRSevenActivityTaskConfig*> TasksOf(int day);
// On any day up to today.
bool HasClaimableTask();
// The day has come and has a claimable task whose go target is not locked.
bool HasNotice(int day);
// False unless it is claimable.
bool ClaimTask(int task_id);

// One that is earned stays locked until all before it are claimed.
enum class RewardState { Claimed, Claimable, Locked };

RewardState StateOf(const DRSevenActivityPointReward& reward);
bool IsAthlete(const DRSevenActivityPointReward& reward);
// The points as a share of what the last reward demands.
float Progress();

struct Prize {
  int diamonds = 0;
  bool hasAthlete = false;  // never when she is owned already

  bool IsEmpty() const { return diamonds <= 0 && !hasAthlete; }
};

// Pays a claimable reward, with diamonds flying from `position`, and gives what it has paid.
Prize ClaimReward(int reward_id, Vec3 position);
// All that is earned and unpaid.
Prize Unclaimed();
void PaySummary(Vec3 position);

}  // namespace SevenDays
}  // namespace fh
