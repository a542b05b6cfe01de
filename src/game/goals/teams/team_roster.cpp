/*
 * Reads and changes the hired teams in the save, and joins each with its table row by sport type.
 * Hire checks the offer, takes the gold and inserts the team with the row's starting abilities.
 * The trophy functions turn a team's cups into the factor for its sport. Pointers to teams point
 * into the saved vector, so they must not be kept across a hire.
 */
#include "game/goals/teams/team_roster.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/sport_info_rows.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/mainscreen/host/ads_mgr.h"

namespace fh::TeamRoster {

SportTeamGroupSetting& Saved() { return GameEntry::SettingMgr().SportTeamGroup; }

SportTeamSetting* Find(int sport_type) { return Saved().GetTeamSetting(sport_type); }

// Loading refuses a save with a team that has no row.
const DRTeamInformation& InfoOf(const SportTeamSetting& team) {
  return *Table<DRTeamInformation>().GetDataRow(team.SportType);
}

// A sport without saved settings has no places, so its team cannot be hired.
bool HasPlacesFor(const DRTeamInformation& offer) {
  const SportBaseSetting* sport = GameEntry::SettingMgr().GetSportSetting(ToSportEnum(offer.Id));
  return sport != nullptr && sport->m_SportNum >= offer.UnlockCondition;
}

bool CanHire(const DRTeamInformation& offer) {
  return Find(offer.Id) == nullptr && HasPlacesFor(offer) &&
         GameEntry::SettingMgr().Common.GetGoldCoin() >= offer.HireSpend;
}

bool Hire(const DRTeamInformation& offer) {
  Log::Debug("{}", offer.Id);
  CommonSetting& common = GameEntry::SettingMgr().Common;
  // The gold is taken as the last condition, so a refused offer costs nothing.
  if (!CanHire(offer) || !common.TakeOffGoldCoin(offer.HireSpend)) return false;

  std::vector<SportTeamSetting>& teams = Saved().Teams;
  // Keeps the teams in order of sport type: with types 1 and 4 hired, type 3 goes between them.
  const auto place = std::ranges::upper_bound(teams, offer.Id, {}, &SportTeamSetting::SportType);
  if (place == teams.begin()) Saved().UnlockDay = TimeUtility::GetCurrentDays();
  teams.insert(place, {.SportType = offer.Id,
                       .TeamRank = 1,
                       .TeamAttck = offer.Offensive,
                       .TeamDefense = offer.Defensive,
                       .TeamCooperation = offer.Teamwork,
                       .TeamEndurance = offer.Endurance,
                       .TeamSpeed = offer.Speed});
  AdsMgr::Instance()->TAEventPropertie(
      "gt_team", {{"teamid", std::to_string(offer.Index)}, {"birth_lev", std::to_string(common.RebronLv)}});
  return true;
}

// With three ranks to a team, the team with Index 2 at rank 1 gives (2 - 1) * 3 + 1 = 4.
int LeagueOf(const SportTeamSetting& team) { return (InfoOf(team).Index - 1) * kTopRank + team.TeamRank; }

// Swaps instead of just setting, so that the logos in the cup stay different: a team that changes
// from 0 to 4 leaves 0 to the rival who wore 4. Positions are in this team's list, so the rivals
// of another team's cup are left alone.
void SetLogo(SportTeamSetting& team, int position) {
  const int old_position = std::exchange(team.TeamLogo, position);
  auto& rivals = Saved().MatchTeamLogogs;
  if (rivals && Saved().MatchType == team.SportType) std::ranges::replace(*rivals, position, old_position);
}

float TrophyBonus(Trophy trophy) {
  const DRTrophyAdditionData* row = Table<DRTrophyAdditionData>().GetDataRow(static_cast<int>(trophy));
  return row != nullptr ? row->Addition : 0;
}

// With additions of 0.5 for gold and 0.25 for silver, 2 gold cups and 1 silver one give 1.25, and
// TrophyFactor makes 2.25 of it.
float TrophyBonus(const SportTeamSetting& team) {
  return TrophyBonus(Trophy::Gold) * static_cast<float>(team.GoldCup) +
         TrophyBonus(Trophy::Silver) * static_cast<float>(team.SliverCup);
}

float TrophyFactor(int sport_type) {
  const SportTeamSetting* team = Find(sport_type);
  return team != nullptr ? 1 + TrophyBonus(*team) : 1;
}

}  // namespace fh::TeamRoster
