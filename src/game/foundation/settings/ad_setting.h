// What is saved of advertisements and of the double income. ADMgrComponent has the rules.
#pragma once

#include "game/foundation/settings/base_setting_object.h"

namespace fh {

struct ADSetting : SettingObject<ADSetting> {
  static constexpr char settingName[] = "Setting.ADSetting";

  int adCount = 0;      // grants of double income taken in this day's cycle
  double nextTime = 0;  // when grants can be taken again, as a TimeUtility::Current()
  double dueTime = 0;   // when the double income ends
  bool IsRemovedAD = false;
  int watchedAd = 0;  // rewarded videos ever

  void Describe(Fields& fields) override;
};

}  // namespace fh
