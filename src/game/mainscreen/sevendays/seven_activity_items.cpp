/*
 * Fills the tabs, task rows and reward items of the activity's form from the states that SevenDays
 * works out. Each Set switches every look it controls on or off, so a piece can be reused for
 * another day, task or reward. Clicks on a row go to SevenDays, and after a successful claim the
 * row has the whole form redrawn, since the points and the order of the tasks have changed.
 */
#include "game/mainscreen/sevendays/seven_activity_items.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/reward_rows.h"
#include "game/goals/tasks/task.h"
#include "game/mainscreen/sevendays/go_targets.h"
#include "game/mainscreen/sevendays/seven_activity_form.h"
#include "game/mainscreen/sevendays/seven_days.h"
#include "game/presentation/widgets/buttons.h"

namespace fh {

void SevenActivityDayTab::Describe(Fields& fields) {
  FIELD(selectedLook);
  FIELD(futureLook);
  FIELD(notice);
}

void SevenActivityDayTab::Set(int day, bool is_selected) {
  const bool has_come = day <= SevenDays::Today();
  GetObject().Require<UButton>().SetInteractable(has_come);
  selectedLook->SetActive(is_selected);
  futureLook->SetActive(!has_come);
  notice->SetActive(SevenDays::HasNotice(day));
}

void SevenActivityItem::Describe(Fields& fields) {
  TaskRow::Describe(fields);
  FIELD(goBtn);
  FIELD(claimedMark);
  FIELD(conditionText);
  HANDLER(OnClickClaimBtn);
  HANDLER(OnClickGoToBtn);
}

void SevenActivityItem::Set(const DRSevenActivityTaskConfig& task, SevenActivityForm& form) {
  using enum SevenDays::TaskState;
  Id = task.Id;
  _gotoType = task.ForwardTo;
  Form = &form;

  const SevenDays::TaskState state = SevenDays::StateOf(task);
  Show(Task(task), state == Claimed);
  // Claimable and Waiting share the claim button, Open and Locked the go button, and Claimed has
  // neither, so the two never show together.
  claimBtn->GetObject().SetActive(state == Claimable || state == Waiting);
  goBtn->GetObject().SetActive(state == Open || state == Locked);
  goBtn->SetInteractable(state == Open);
  claimedMark->SetActive(state == Claimed);
  progressBar->GetObject().SetActive(state != Claimed && state != Locked);
  conditionText->GetObject().SetActive(state == Locked);
  if (state == Locked) conditionText->SetText(GameEntry::LocalizationMgr().GetString(task.ConditionDesc));
}

void SevenActivityItem::OnClickClaimBtn() {
  PlaySound(SoundId::Click);
  // ClaimTask refuses a task in the Waiting state, and then nothing is redrawn. UpdateForm may
  // give this row another task, so Id can differ afterwards.
  if (SevenDays::ClaimTask(Id)) Form->UpdateForm();
}

void SevenActivityItem::OnClickGoToBtn() {
  PlaySound(SoundId::Click);
  // The form goes first, because the target may open a form of its own or move the camera over the
  // main screen.
  Form->CloseForm(false);
  SevenDays::GoTo(_gotoType);
}

void SevenActivityProcessRewardItem::Describe(Fields& fields) {
  FIELD(button);
  FIELD(diamonds);
  FIELD(athlete);
  FIELD(diamondText);
  FIELD(demandText);
  FIELD(claimableLook);
  FIELD(claimedMark);
}

void SevenActivityProcessRewardItem::Set(const DRSevenActivityPointReward& reward) {
  using enum SevenDays::RewardState;
  const SevenDays::RewardState state = SevenDays::StateOf(reward);
  diamonds->SetActive(!SevenDays::IsAthlete(reward));
  athlete->SetActive(SevenDays::IsAthlete(reward));
  diamondText->SetText(std::to_string(reward.DiamonReward));
  demandText->SetText(std::to_string(reward.PointDemand));
  // StateOf finds at most one reward claimable, so of all the items only one can be pressed.
  button->SetInteractable(state == Claimable);
  claimableLook->SetActive(state == Claimable);
  claimedMark->SetActive(state == Claimed);
}

}  // namespace fh
