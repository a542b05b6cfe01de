// The rows of the hired teams and their daily cup.
#pragma once

#include "framework/data_tables/data_table.h"
#include "game/foundation/tables/cell_reader.h"

namespace fh {

// Id: the sport's number.
struct DRTeamInformation : DataRowBase {
  std::string TeamName;     // text key
  int UnlockCondition = 0;  // places that the sport needs
  int Offensive = 0;
  int Defensive = 0;
  int Teamwork = 0;
  int Endurance = 0;
  int Speed = 0;
  std::vector<int> TeamLogo;  // rows of TeamLogoUnlock
  double HireSpend = 0;
  int Index = 0;  // the team's number, from 1

  TABLE_COLUMNS(TeamName, UnlockCondition, Offensive, Defensive, Teamwork, Endurance, Speed, TeamLogo,
                HireSpend, Index);
};

// What counts more in a match: two boosts to the player's team. Titles and descriptions are text keys.
struct DRTeamFeature : DataRowBase {
  std::string FeatureTitle1;
  std::string FeatureBG1;  // unused
  std::string FeatureDescription1;
  std::string FeatureTitle2;
  std::string FeatureBG2;  // unused
  std::string FeatureDescription2;
  int Attributes1 = 0;  // 1 attack, 2 defence, 3 cooperation, 4 speed, 5 endurance
  float Coefficient1 = 0;
  int Attributes2 = 0;
  float Coefficient2 = 0;

  TABLE_COLUMNS(FeatureTitle1, FeatureBG1, FeatureDescription1, FeatureTitle2, FeatureBG2,
                FeatureDescription2, Attributes1, Coefficient1, Attributes2, Coefficient2);
};

// Opponents: three rows for each rank of the team.
struct DRMatchTeamInformation : DataRowBase {
  int TeamType = 0;         // unused
  int Grade = 0;            // unused
  int MinTotalAbility = 0;  // unused
  int MaxTotalAbility = 0;  // shared out among the five abilities
  int MinAbility = 0;
  int MaxAbility = 0;

  TABLE_COLUMNS(TeamType, Grade, MinTotalAbility, MaxTotalAbility, MinAbility, MaxAbility);
};

// Id: the logo.
struct DRTeamLogoUnlock : DataRowBase {
  int UnlockCondition = 0;  // unused
  int Grade = 0;            // the rank that the team needs
  std::string UnlockInfo;   // text key

  TABLE_COLUMNS(UnlockCondition, Grade, UnlockInfo);
};

}  // namespace fh
