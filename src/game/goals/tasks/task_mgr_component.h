// The achievements: one-shot goals, each of which pays its diamonds once and is then gone for good.
#pragma once

#include <vector>

#include "engine/math/math.h"
#include "framework/framework_component.h"
#include "game/goals/tasks/task.h"

namespace fh {

class TaskMgrComponent : public FrameworkComponent {
 public:
  // Once the tables and the saved game have loaded.
  void Init();

  // The unclaimed ones, in the table's order.
  const std::vector<Task>& LeftTaskList() const { return left_tasks_; }
  // Null for one that is claimed or unknown. A claim moves them all.
  const Task* GetTask(int taskId) const;
  // Pays an unclaimed one, flying from `effectDiamond`. The caller has seen that it is achieved.
  void SetTaskAchieved(int taskId, Vec3 effectDiamond);
  // Notes which of the next few have been achieved since the last call; true when any has.
  bool AnnounceAchieved() const;

 private:
  std::vector<Task> left_tasks_;
};

}  // namespace fh
