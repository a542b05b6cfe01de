/*
 * Fills the widgets of a goal row. The Task overload boils the task down to a Goal, passes it to
 * the other Show, and then adds the picture; a row without a Task uses the Goal overload directly.
 */
#include "game/goals/tasks/task_row.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/goals/tasks/task.h"
#include "game/presentation/widgets/buttons.h"
#include "game/presentation/widgets/ui_sprites.h"

namespace fh {

void TaskRow::Describe(Fields& fields) {
  FIELD(progressBar);
  FIELD(claimBtn);
  FIELD(icon);
  FIELD(description);
  FIELD(progressText);
  FIELD(rewardText);
  FIELD(reachedLook);
  FIELD(kindIcons);
}

void TaskRow::Show(const Goal& goal) {
  description->SetText(goal.description);
  progressBar->SetValue(goal.ratio);
  progressText->SetText(goal.progress);
  rewardText->SetText(ToUString(goal.reward));
  reachedLook->SetActive(goal.isClaimable);
  claimBtn->SetInteractable(goal.isClaimable);
}

void TaskRow::Show(const Task& task, bool is_claimed) {
  Show(Goal{task.GetTaskIntroduce(), task.GetProcessRatio(), task.GetProcessString(), task.Reward(),
            task.IsAchieve() && !is_claimed});
  // Type 1 takes the first icon. A type of 0 wraps round to a huge unsigned index, so the size
  // check below sends it to the unknown sprite, as it does a type beyond the list.
  const auto kind = static_cast<std::size_t>(task.Type()) - 1;
  if (IsSport(task.Sport())) {
    icon->SetSprite(UISprites::Instance()->SportSprite(task.Sport()));
  } else {
    icon->SetSprite(kind < kindIcons.size() ? kindIcons[kind] : UISprites::Instance()->UnknowSprites);
  }
}

}  // namespace fh
