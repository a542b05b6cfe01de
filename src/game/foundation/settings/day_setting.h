// Counters by name that belong to one day: the first use on any other day finds them all at 0.
#pragma once

#include <map>
#include <string>

#include "game/foundation/settings/base_setting_object.h"

namespace fh {

struct DaySetting : SettingObject<DaySetting> {
  static constexpr char settingName[] = "Setting.DaySetting";

  int CurDay = 0;
  std::map<std::string, int> DayDict;

  void Check();
  int Get(const std::string& key);
  void Set(const std::string& key, int value);
  void Add(const std::string& key, int value);

  void Describe(Fields& fields) override;
};

}  // namespace fh
