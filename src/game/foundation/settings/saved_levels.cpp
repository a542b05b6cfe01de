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

const BaseSettingObject* FindLevelWithoutRow(const SavedObjects& saved) {
  const DataTableMgrComponent& tables = GameEntry::DataTableMgr();
  if (tables.GetRebornData() == nullptr) return &saved.Common;
  for (const GateSetting& gate : saved.GateGroup.openedGates) {
    if (!Table<DRGateData>().HasDataRow(gate.lv)) return &saved.GateGroup;
  }
  for (const SportTeamSetting& team : saved.SportTeamGroup.Teams) {
    if (!Table<DRTeamInformation>().HasDataRow(team.SportType)) return &saved.SportTeamGroup;
  }
  for (const SportEnum sport : kAllSports) {
    if (tables.GetDRSportEquipment(sport) == nullptr || tables.GetDRSportTime(sport) == nullptr) {
      return saved.GetSportSetting(sport);
    }
  }
  return nullptr;
}

}  // namespace fh
