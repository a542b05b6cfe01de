// The 38 objects that hold all progress, each at one address for the whole run. Features read and change them
// in place, through GameEntry::SettingMgr(), and include the header named beside those that they use.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/sports/sport_enum.h"

namespace fh {

struct ADSetting;
struct BaseSettingObject;
struct CoachSetting;
struct CommonSetting;
struct DaySetting;
struct FamousesSetting;
struct GateGroupSetting;
struct GrowGiftSetting;
struct GuideSetting;
struct LockerSetting;
struct MarketingSetting;
struct MatchSetting;
struct NameSetting;
struct SecondCommonSetting;
struct SevenActivitySetting;
struct SignNewSetting;
struct SignSetting;
struct SportBaseSetting;
struct SportGroupSetting;
struct SportTeamGroupSetting;
struct TaskSetting;

class SavedObjects {
 public:
  struct Entry {
    std::string key;
    std::unique_ptr<BaseSettingObject> object;
  };

 private:
  // Declared first, since the references below point into it.
  std::vector<Entry> entries_;

 public:
  SavedObjects();
  ~SavedObjects();

  CommonSetting& Common;                  // common_setting.h
  GateGroupSetting& GateGroup;            // venue_settings.h
  SportGroupSetting& SportGroup;          // sport_settings.h
  LockerSetting& Locker;                  // venue_settings.h
  MarketingSetting& Marketing;            // venue_settings.h
  fh::TaskSetting& TaskSetting;           // goal_settings.h
  fh::ADSetting& ADSetting;               // ad_setting.h
  GuideSetting& Guide;                    // goal_settings.h
  NameSetting& Name;                      // venue_settings.h
  MatchSetting& Match;                    // goal_settings.h
  SignSetting& Sign;                      // reward_settings.h
  SignNewSetting& SignNew;                // reward_settings.h
  SportTeamGroupSetting& SportTeamGroup;  // team_settings.h
  DaySetting& Day;                        // day_setting.h
  SevenActivitySetting& SevenActivity;    // reward_settings.h
  GrowGiftSetting& GrowGift;              // reward_settings.h
  FamousesSetting& Famouses;              // sport_settings.h
  SecondCommonSetting& SecondCommon;      // second_common_setting.h
  // sport_settings.h
  SportBaseSetting &Arrow, &Basketball, &Baseball, &Swimming, &Boxing, &Football, &Tennis, &Golf, &Skate,
      &Fencing;
  CoachSetting &ArrowCoach, &BasketballCoach, &BaseballCoach, &SwimmingCoach, &BoxingCoach, &FootballCoach,
      &TennisCoach, &GolfCoach, &SkateCoach, &FencingCoach;

  // Null for what is no sport, and for None with an error.
  SportBaseSetting* GetSportSetting(SportEnum sport) const;
  CoachSetting* GetCoachSetting(SportEnum sport) const;

  // All of them, in the order above.
  std::span<const Entry> Entries() const { return entries_; }

 private:
  template <class T>
  T& Add();
};

}  // namespace fh
