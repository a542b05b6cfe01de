/*
 * Fills the goals form and handles claims. The achievement rows are dealt out from the task
 * manager's list on opening and again after each claim has faded, while the main task's row is
 * redrawn whenever MainTaskMgr signals progress or a new goal. A row keeps the id of its task and
 * not a pointer, because a claim shifts the list.
 */
#include "game/goals/tasks/task_form.h"

#include "engine/ui/canvas.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/goals/tasks/task_mgr_component.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/presentation/camera/hide_camera.h"
#include "game/presentation/widgets/buttons.h"

namespace fh {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void TaskItem::Describe(Fields& fields) {
  TaskRow::Describe(fields);
  HANDLER(OnClick);
}

void TaskItem::Set(const Task& task, TaskForm& taskForm) {
  // A fade that still runs belongs to the task that this row showed before.
  fading_.Kill();
  // A row that was claimed has faded to 0 and is used again for the next task, which would
  // otherwise be invisible.
  GetObject().Require<CanvasGroup>().SetAlpha(1);
  task_id_ = task.Id();
  form_ = &taskForm;
  Show(task);
}

// The claim is settled at once and the fade is only for show. The list is already shorter while
// this row still shows the old task, so the button is switched off until Set fills the row again.
void TaskItem::OnClick() {
  PlaySound(SoundId::Click);
  GameEntry::TaskMgr().SetTaskAchieved(task_id_, claimBtn->GetObject().Position());
  claimBtn->SetInteractable(false);
  PlaySound(SoundId::TaskComplete);
  // Refreshing at the end sets every row anew. If a second row was claimed meanwhile, its fade is
  // cut short there, but its reward has already been paid.
  fading_ = Tween::Fade(GetObject().Require<CanvasGroup>(), 0, kFadeSeconds)
                .SetEase(Ease::Linear)
                .OnComplete([this] { form_->RefreshForm(); });
}

void MainTaskItem::Describe(Fields& fields) {
  TaskRow::Describe(fields);
  FIELD(goldIcon);
  FIELD(diamondIcon);
  HANDLER(MainTaskGet);
}

void MainTaskItem::UpdateMainTaskDes() {
  const MainTaskMgr& tasks = *MainTaskMgr::Instance();
  Show(Goal{tasks.GetDesCur(), tasks.GetProgress(), tasks.GetProgressDes(), tasks.GetRewardNumCur(),
            tasks.CanGetCur()});
  goldIcon->SetActive(tasks.PaysGold());
  diamondIcon->SetActive(!tasks.PaysGold());
}

// Hands the claim to the HUD, with the button's position. The row is not changed here; it follows
// through the form's subscriptions to MainTaskMgr.
void MainTaskItem::MainTaskGet() {
  if (const auto screen = HUDForm::Instance()) screen->TaskRewardGet(claimBtn->GetObject().Position(), 1);
}

void TaskForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(taskItems);
  FIELD(mainTaskItem);
  FIELD(mainTasksDone);
  FIELD(achievementsDone);
  HANDLER(OnClickClose);
}

void TaskForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  RefreshForm();
  HideCameraBehind(*this);
  UpdateMainTask();
  MainTaskMgr::Instance()->Progressed.Subscribe(&GetUIForm(), [this] { UpdateMainTask(); });
  MainTaskMgr::Instance()->Advanced.Subscribe(&GetUIForm(), [this] { UpdateMainTask(); });
}

void TaskForm::OnClose() {
  ShowCameraBehind(*this);
  UGuiForm::OnClose();
}

// Rows without a task are hidden, and tasks beyond the last row wait. With 3 rows and 5 tasks, the
// fourth appears after the first claim.
void TaskForm::RefreshForm() {
  const std::vector<Task>& tasks = GameEntry::TaskMgr().LeftTaskList();
  for (std::size_t row = 0; row < taskItems.size(); ++row) {
    taskItems[row]->GetObject().SetActive(row < tasks.size());
    if (row < tasks.size()) taskItems[row]->Set(tasks[row], *this);
  }
  achievementsDone->SetActive(tasks.empty());
}

void TaskForm::UpdateMainTask() {
  const bool is_complete = MainTaskMgr::Instance()->CompeleAll();
  mainTasksDone->SetActive(is_complete);
  mainTaskItem->GetObject().SetActive(!is_complete);
  mainTaskItem->UpdateMainTaskDes();
}

}  // namespace fh
