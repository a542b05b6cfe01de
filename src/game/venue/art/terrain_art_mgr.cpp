/*
 * Looks up the terrain for the saved rebirth level and puts it in a single slot.
 */
#include "game/venue/art/terrain_art_mgr.h"

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/venue/art/building_entity_logic.h"

namespace fh {

int TerrainArtMgr::GetTerrainEntityID(int rebornLv) {
  const DRRebronData* row = Table<DRRebronData>().GetDataRow(rebornLv);
  return row != nullptr ? row->EntityId : -1;
}

void TerrainArtMgr::ShowArt() {
  const int entity_id = GetTerrainEntityID(GameEntry::SettingMgr().Common.RebronLv);
  // A level without a row passes -1, which empties the slot. Nothing is then returned to wait for,
  // as when the terrain already stands.
  AddAsyncEntity(terrain_.Show<BuildingEntityLogic>(entity_id));
}

}  // namespace fh
