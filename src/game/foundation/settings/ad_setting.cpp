/*
 * Names the fields to store; one left out here would not be saved.
 */
#include "game/foundation/settings/ad_setting.h"

#include "engine/objects/fields.h"

namespace fh {

void ADSetting::Describe(Fields& fields) {
  FIELD(adCount);
  FIELD(nextTime);
  FIELD(dueTime);
  FIELD(IsRemovedAD);
  FIELD(watchedAd);
}

}  // namespace fh
