// The hired teams: who can be hired, what they wear, and what their cups are worth. A team is hired once and
// kept for ever. A sport type is a SportEnum's number.
#pragma once

#include "game/foundation/settings/team_settings.h"
#include "game/foundation/tables/team_rows.h"

namespace fh::TeamRoster {

inline constexpr int kTopRank = 3;

// The numbers are rows of the TrophyAdditionData table.
enum class Trophy { Gold = 1, Silver = 2 };

SportTeamGroupSetting& Saved();
// Null for a sport without a hired team. Hiring another team moves them all.
SportTeamSetting* Find(int sport_type);
const DRTeamInformation& InfoOf(const SportTeamSetting& team);

bool HasPlacesFor(const DRTeamInformation& offer);
bool CanHire(const DRTeamInformation& offer);
// False, with nothing taken, unless it can be hired.
bool Hire(const DRTeamInformation& offer);

// Counts the ranks of all teams from 1: the first team's three, then the second's, and so on.
int LeagueOf(const SportTeamSetting& team);
// `position` is in the team's own list. A rival of the day's cup who wore that logo takes the old one.
void SetLogo(SportTeamSetting& team, int position);

// What one cup, and all the cups of a team, add to its sport's profit, as fractions.
float TrophyBonus(Trophy trophy);
float TrophyBonus(const SportTeamSetting& team);
// 1 for a sport without a hired team.
float TrophyFactor(int sport_type);

}  // namespace fh::TeamRoster
