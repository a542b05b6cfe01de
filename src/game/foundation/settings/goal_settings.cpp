/*
 * Names the saved fields of three setting objects and keeps the tutorial's list of finished ids,
 * which MarkFinished searches first so that it adds no id twice.
 */
#include "game/foundation/settings/goal_settings.h"

#include <algorithm>

#include "engine/objects/fields.h"

namespace fh {

void TaskSetting::Describe(Fields& fields) {
  FIELD(achievedTask);
  FIELD(tipedTask);
}

void GuideSetting::Describe(Fields& fields) {
  FIELD(GuideId);
  FIELD(GuideStepIndex);
  FIELD(FirstCustomerGate);
  FIELD(FirstCustomerChange);
  FIELD(FirstCustomerPrepareArrow);
  FIELD(FirstCustomerArrowed);
  FIELD(FinishedIds);
  FIELD(IsNewGuide);
  FIELD(IsADDouble);
}

bool GuideSetting::IsFinished(int guide_id) const { return std::ranges::count(FinishedIds, guide_id) > 0; }

void GuideSetting::MarkFinished(int guide_id) {
  if (!IsFinished(guide_id)) FinishedIds.push_back(guide_id);
}

void GuideSetting::ChooseNone() {
  // kNoGuide is the one value below 1 that IsValid accepts. The step is cleared with it, so none
  // is left over from the former tutorial.
  GuideId = kNoGuide;
  GuideStepIndex = 0;
}

void MatchSetting::Describe(Fields& fields) {
  FIELD(LastRank);
  FIELD(HasFinished);
}

}  // namespace fh
