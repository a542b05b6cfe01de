// What is saved of the venue's facilities: gates, lockers, marketing, and the name on its board.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/settings/base_setting_object.h"

namespace fh {

// Gates are numbered from 1.
inline constexpr int kGateCount = 6;

// An installed gate.
struct GateSetting {
  int ID = 0;
  bool isOpen = true;
  int lv = 1;

  void Describe(Fields& fields);
};

struct GateGroupSetting : SettingObject<GateGroupSetting> {
  static constexpr char settingName[] = "Setting.GateGroup";

  std::vector<GateSetting> openedGates{{.ID = 1}};  // in the order of installation

  // Null for a gate that is not installed. Installing another moves them all.
  GateSetting* GetGateSetting(int id);
  // Does nothing for a gate that is installed.
  void AddOpenedGate(int id);

  void Describe(Fields& fields) override;
  bool IsValid() const override;
};

struct LockerSetting : SettingObject<LockerSetting> {
  static constexpr char settingName[] = "Setting.Locker";

  int m_Lv = 1;

  void Describe(Fields& fields) override;
  bool IsValid() const override { return m_Lv >= 1; }
};

enum class MarketingEnum { None, Press, Radio, TV, Network };

struct MarketingSetting : SettingObject<MarketingSetting> {
  static constexpr char settingName[] = "Setting.Marketing";

  int m_Lv = 1;
  MarketingEnum m_Activity = MarketingEnum::None;  // the timed activity that runs
  double m_ActivityStartTime = 0;                  // a TimeUtility::Current()

  void Describe(Fields& fields) override;
  bool IsValid() const override;
};

struct NameSetting : SettingObject<NameSetting> {
  static constexpr char settingName[] = "Setting.NameSetting";

  std::string CurName;
  int RenameCount = 0;

  // The language's default name while CurName is blank.
  std::string GetName() const;

  void Describe(Fields& fields) override;
};

}  // namespace fh
