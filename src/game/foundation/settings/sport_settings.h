// What is saved of the sports: which are built, and each one's upgrades, coaches and famous athlete.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/settings/base_setting_object.h"
#include "game/sports/sport_enum.h"

namespace fh {

struct SportGroupSetting : SettingObject<SportGroupSetting> {
  static constexpr char settingName[] = "Setting.SportGroupSetting";

  std::vector<SportEnum> m_OpenedSports{SportEnum::Arrow};  // in the order of building

  bool IsOpened(SportEnum sport) const;

  void Describe(Fields& fields) override;
  bool IsValid() const override;
};

struct SportBaseSetting : BaseSettingObject {
  int m_SportNum = 1;  // places
  int m_Lv = 1;
  int m_TimeLv = 1;
  double m_Value = 0;  // gold spent on this sport's upgrades

  void Describe(Fields& fields) override;
  // Leaves m_Value: the gold spent counts across rebirths.
  void InitDefaultSetting() override { m_SportNum = m_Lv = m_TimeLv = 1; }
  bool IsValid() const override { return m_SportNum >= 1 && m_Lv >= 1 && m_TimeLv >= 1; }
};

struct CoachSetting : SettingObject<CoachSetting> {
  int m_ProfitImproveLv = 0;
  int m_TimeImproveLv = 0;  // above 0 once the time coach is hired

  void Describe(Fields& fields) override;
};

template <SportEnum kSport>
struct SportSettingOf : SportBaseSetting {
  static inline const std::string settingName = "Setting." + std::string(SportName(kSport));
};

template <SportEnum kSport>
struct CoachSettingOf : CoachSetting {
  static inline const std::string settingName = "Setting." + std::string(SportName(kSport)) + "CoachSetting";
};

using ArrowSetting = SportSettingOf<SportEnum::Arrow>;
using BasketballSetting = SportSettingOf<SportEnum::Basketball>;
using BaseballSetting = SportSettingOf<SportEnum::Baseball>;
using SwimmingSetting = SportSettingOf<SportEnum::Swimming>;
using BoxingSetting = SportSettingOf<SportEnum::Boxing>;
using FootballSetting = SportSettingOf<SportEnum::Football>;
using TennisSetting = SportSettingOf<SportEnum::Tennis>;
using GolfSetting = SportSettingOf<SportEnum::Golf>;
using SkateSetting = SportSettingOf<SportEnum::Skate>;
using FencingSetting = SportSettingOf<SportEnum::Fencing>;

using ArrowCoachSetting = CoachSettingOf<SportEnum::Arrow>;
using BasketballCoachSetting = CoachSettingOf<SportEnum::Basketball>;
using BaseballCoachSetting = CoachSettingOf<SportEnum::Baseball>;
using SwimmingCoachSetting = CoachSettingOf<SportEnum::Swimming>;
using BoxingCoachSetting = CoachSettingOf<SportEnum::Boxing>;
using FootballCoachSetting = CoachSettingOf<SportEnum::Football>;
using TennisCoachSetting = CoachSettingOf<SportEnum::Tennis>;
using GolfCoachSetting = CoachSettingOf<SportEnum::Golf>;
using SkateCoachSetting = CoachSettingOf<SportEnum::Skate>;
using FencingCoachSetting = CoachSettingOf<SportEnum::Fencing>;

// An owned famous athlete.
struct Famous {
  int sportType = 0;  // a SportEnum

  void Describe(Fields& fields);
};

struct FamousesSetting : SettingObject<FamousesSetting> {
  static constexpr char settingName[] = "Setting.FamousesSetting";

  std::vector<Famous> Famouses;

  // Null when the sport's athlete is not owned.
  const Famous* GetFamous(SportEnum sport) const;

  void Describe(Fields& fields) override;
  bool IsValid() const override;
};

}  // namespace fh
