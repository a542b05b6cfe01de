// The repeated pieces of the seven-day form: a day's tab, a task and a point reward.
#pragma once

#include "game/goals/tasks/task_row.h"

namespace fh {

class SevenActivityForm;
struct DRSevenActivityPointReward;
struct DRSevenActivityTaskConfig;

// Stands for one day; a day that has not come can be seen but not pressed.
class SevenActivityDayTab : public Component {
 public:
  void Describe(Fields& fields) override;
  void Set(int day, bool is_selected);

 private:
  Ref<Object> selectedLook;
  Ref<Object> futureLook;
  Ref<Object> notice;
};

// One row of the task list. Set has to run before a click, since the handlers work on what it
// stored.
class SevenActivityItem : public TaskRow {
 public:
  void Describe(Fields& fields) override;
  void Set(const DRSevenActivityTaskConfig& task, SevenActivityForm& form);

 private:
  void OnClickClaimBtn();
  void OnClickGoToBtn();

  Ref<UButton> goBtn;
  Ref<Object> claimedMark;
  Ref<Text> conditionText;

  int Id = 0;
  // The task's ForwardTo, which is negative when the task has nowhere to go.
  int _gotoType = 0;
  Ref<SevenActivityForm> Form;
};

// Shows either diamonds or the athlete, never both.
class SevenActivityProcessRewardItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void Set(const DRSevenActivityPointReward& reward);

 private:
  Ref<UButton> button;
  Ref<Object> diamonds;
  Ref<Object> athlete;
  Ref<Text> diamondText;
  Ref<Text> demandText;
  Ref<Object> claimableLook;
  Ref<Object> claimedMark;
};

}  // namespace fh
