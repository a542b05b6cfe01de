/*
 * Reads the unclaimed prize when the form opens, to fill its lines, and leaves the paying to the
 * continue button.
 */
#include "game/mainscreen/sevendays/seven_reward_form.h"

#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/mainscreen/sevendays/seven_days.h"

namespace fh {

void SevenRewardForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(diamondLine);
  FIELD(diamondText);
  FIELD(athleteLine);
  HANDLER(OnClickContinue);
}

void SevenRewardForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  const SevenDays::Prize due = SevenDays::Unclaimed();
  diamondLine->SetActive(due.diamonds > 0);
  diamondText->SetText(GameEntry::LocalizationMgr().GetString("DiamondReward", due.diamonds));
  athleteLine->SetActive(due.hasAthlete);
  if (due.IsEmpty()) CloseForm(false);
}

void SevenRewardForm::OnClickContinue() {
  // The position is read before the form closes, and no amount goes with it, since the form keeps
  // none after OnOpen.
  SevenDays::PaySummary(diamondLine->Position());
  CloseForm(true);
}

}  // namespace fh
