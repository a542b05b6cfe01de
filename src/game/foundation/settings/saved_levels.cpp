/*
 * Looks up the saved levels, ranks and logos in the data tables and returns the object that holds
 * the first one without a match. The checks go from the rebirth level through the gates and teams
 * to the sports, and stop at the first miss.
 */
#include "game/foundation/settings/saved_levels.h"

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/saved_objects.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/team_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/tables/team_rows.h"
#include "game/foundation/tables/venue_rows.h"

namespace fh {
namespace {

// The division rounds down, so an incomplete group adds no rank: 30 to 32 rows all give 10 ranks.
constexpr int kOpponentRowsPerRank = 3;

// Logos are positions in the list of the team's sport.
bool HasLogo(int sport_type, int logo) {
  const DRTeamInformation* row = Table<DRTeamInformation>().GetDataRow(sport_type);
  return row != nullptr && logo >= 0 && logo < std::ssize(row->TeamLogo);
}

bool HasRows(const SportTeamGroupSetting& group) {
  const int ranks = Table<DRMatchTeamInformation>().Count() / kOpponentRowsPerRank;
  for (const SportTeamSetting& team : group.Teams) {
    // A team's own logo is looked up under its own sport, while the opponents' logos below go by
    // the sport of the match.
    if (!HasLogo(team.SportType, team.TeamLogo) || team.TeamRank < 1 || team.TeamRank > ranks) return false;
  }
  // With no match chosen, or no list of opponents, there are no further logos to check.
  if (group.MatchType == 0 || !group.MatchTeamLogogs) return true;
  return std::ranges::all_of(*group.MatchTeamLogogs,
                             [&](int logo) { return HasLogo(group.MatchType, logo); });
}

}  // namespace

const BaseSettingObject* FindLevelWithoutRow(const SavedObjects& saved) {
  const DataTableMgrComponent& tables = GameEntry::DataTableMgr();
  // The rebirth level is a field of the common object, so that is the one to blame.
  if (tables.GetRebornData() == nullptr) return &saved.Common;
  for (const GateSetting& gate : saved.GateGroup.openedGates) {
    if (!Table<DRGateData>().HasDataRow(gate.lv)) return &saved.GateGroup;
  }
  if (!HasRows(saved.SportTeamGroup)) return &saved.SportTeamGroup;
  for (const SportEnum sport : kAllSports) {
    if (tables.GetDRSportEquipment(sport) == nullptr || tables.GetDRSportTime(sport) == nullptr) {
      return saved.GetSportSetting(sport);
    }
  }
  return nullptr;
}

}  // namespace fh
