/*
 * Finds hired teams by sport, steps from one to the next in a ring, and names the fields of teams,
 * opponents and the cup. The validity check looks at the sport numbers and the cup counts, and
 * leaves the stages and days of the cup alone.
 */
#include "game/foundation/settings/team_settings.h"

#include <algorithm>

#include "engine/objects/fields.h"
#include "game/foundation/utilities/collections.h"
#include "game/sports/sport_enum.h"

namespace fh {

void SportTeamSetting::Describe(Fields& fields) {
  FIELD(SportType);
  FIELD(TeamLogo);
  FIELD(TeamRank);
  FIELD(TeamAttck);
  FIELD(TeamDefense);
  FIELD(TeamCooperation);
  FIELD(TeamEndurance);
  FIELD(TeamSpeed);
  FIELD(TrainTime);
  FIELD(TrainAbility);
  FIELD(TrainDay);
  FIELD(TrainFreeCount);
  FIELD(TrainAdCount);
  FIELD(GoldCup);
  FIELD(SliverCup);
  FIELD(TeamRankStar);
  FIELD(TrainCount);
  FIELD(MatchLogDay);
  FIELD(MatchCount);
}

void SportMatchTeamSetting::Describe(Fields& fields) {
  FIELD(TeamAttck);
  FIELD(TeamDefense);
  FIELD(TeamCooperation);
  FIELD(TeamEndurance);
  FIELD(TeamSpeed);
  FIELD(MaxAbility);
}

SportTeamSetting* SportTeamGroupSetting::GetTeamSetting(int sportType) {
  return FindBy(Teams, &SportTeamSetting::SportType, sportType);
}

// Steps by pointer, which works because the teams lie side by side in the vector. With teams for
// sports 1, 3 and 4, sport 3 leads to 4 and 4 leads back to 1; a lone team is its own successor.
SportTeamSetting* SportTeamGroupSetting::GetNextTeamSetting(int sportType) {
  SportTeamSetting* team = GetTeamSetting(sportType);
  if (team == nullptr) return nullptr;
  return team == &Teams.back() ? &Teams.front() : team + 1;
}

void SportTeamGroupSetting::Describe(Fields& fields) {
  FIELD(Teams);
  FIELD(UnlockDay);
  FIELD(MatchDay);
  FIELD(MatchType);
  FIELD(MatchReadyTime);
  FIELD(MatchStage);
  FIELD(CurMatchFinished);
  FIELD(MatchTeams);
  FIELD(MatchTeamLogogs);
  FIELD(CurMatchWins);
  FIELD(Feature);
  FIELD(IsDefeat);
  FIELD(IsShowHonor);
  FIELD(IsClickedResult);
  FIELD(IsOpen);
}

// An empty list of teams passes. MatchType may be 0, its value before a cup has set a sport.
bool SportTeamGroupSetting::IsValid() const {
  const auto is_sound = [](const SportTeamSetting& team) {
    return IsSport(ToSportEnum(team.SportType)) && team.GoldCup >= 0 && team.SliverCup >= 0;
  };
  return std::ranges::all_of(Teams, is_sound) && (MatchType == 0 || IsSport(ToSportEnum(MatchType)));
}

}  // namespace fh
