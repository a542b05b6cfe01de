#include "game/foundation/settings/goal_settings.h"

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

void MatchSetting::Describe(Fields& fields) { FIELD(LastRank); }

}  // namespace fh
