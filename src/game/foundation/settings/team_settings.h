// What is saved of the hired teams and the day's cup. Days and times are those of TimeUtility.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/foundation/settings/base_setting_object.h"

namespace fh {

// A hired team.
struct SportTeamSetting {
  int SportType = 0;  // a SportEnum
  int TeamLogo = 0;   // a position in the logos of the sport's TeamInformation row
  int TeamRank = 0;
  int TeamAttck = 0;
  int TeamDefense = 0;
  int TeamCooperation = 0;
  int TeamEndurance = 0;
  int TeamSpeed = 0;
  double TrainTime = 0;  // start of the running training; 0 for none
  int TrainAbility = 0;  // 0 none, 1 defense, 2 cooperation, 3 endurance, 4 speed, 5 attack
  int TrainDay = 0;      // the day of the next two counts
  int TrainFreeCount = 0;
  int TrainAdCount = 0;
  int GoldCup = 0;
  int SliverCup = 0;
  int TeamRankStar = 0;
  int TrainCount = 0;   // trainings ever started
  int MatchLogDay = 0;  // the last day on which a match was started
  int MatchCount = 0;   // how many such days there were

  void Describe(Fields& fields);
};

// An opponent drawn for the day's cup.
struct SportMatchTeamSetting {
  int TeamAttck = 0;
  int TeamDefense = 0;
  int TeamCooperation = 0;
  int TeamEndurance = 0;
  int TeamSpeed = 0;
  int MaxAbility = 0;

  void Describe(Fields& fields);
};

struct SportTeamGroupSetting : SettingObject<SportTeamGroupSetting> {
  static constexpr char settingName[] = "Setting.SportTeamGroupSetting";

  std::vector<SportTeamSetting> Teams;  // by sport, ascending
  int UnlockDay = 0;                    // when a team was last put at the head of Teams
  int MatchDay = 0;                     // the day of the running cup
  int MatchType = 0;                    // the sport whose team plays it
  double MatchReadyTime = 0;
  int MatchStage = 0;  // 1 to 3: the round to play next; 4: the final has been played
  bool CurMatchFinished = false;
  // These three are absent until the first cup.
  std::optional<std::array<SportMatchTeamSetting, 3>> MatchTeams;  // the opponent of each round
  std::optional<std::array<int, 7>> MatchTeamLogogs;               // of bracket slots 1 to 7
  std::optional<std::vector<int>> CurMatchWins;                    // the slots that won the other matches
  int Feature = 0;                                                 // a TeamFeature row
  bool IsDefeat = false;
  bool IsShowHonor = false;
  bool IsClickedResult = false;
  bool IsOpen = false;

  // Both are null for a sport without a hired team. Hiring another moves them all.
  SportTeamSetting* GetTeamSetting(int sportType);
  // The first team follows the last.
  SportTeamSetting* GetNextTeamSetting(int sportType);

  void Describe(Fields& fields) override;
  bool IsValid() const override;
};

}  // namespace fh
