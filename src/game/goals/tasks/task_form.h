// The goals form: the current main task, and under it as many of the unclaimed achievements as it has rows.
#pragma once

#include "engine/tweens/tween.h"
#include "game/goals/tasks/task_row.h"
#include "game/presentation/forms/ugui_form.h"

namespace fh {

class TaskForm;

// An achievement. Once claimed it fades away, and the others move up.
class TaskItem : public TaskRow {
 public:
  void Describe(Fields& fields) override;
  void Set(const Task& task, TaskForm& taskForm);

 private:
  void OnClick();

  int task_id_ = 0;
  Ref<TaskForm> form_;
  Tween fading_;
};

class MainTaskItem : public TaskRow {
 public:
  void Describe(Fields& fields) override;
  void UpdateMainTaskDes();

 private:
  void MainTaskGet();

  Ref<Object> goldIcon;
  Ref<Object> diamondIcon;
};

class TaskForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;

  void RefreshForm();

 private:
  void UpdateMainTask();
  void OnClickClose() { CloseForm(true); }

  std::vector<Ref<TaskItem>> taskItems;
  Ref<MainTaskItem> mainTaskItem;
  Ref<Object> mainTasksDone;
  Ref<Object> achievementsDone;
};

}  // namespace fh
