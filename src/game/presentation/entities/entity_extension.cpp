/*
 * Turns a row of the Entity table into a load request, and later takes the entity down by its
 * serial id. One counter hands out the ids for every show, and the id is the caller's handle from
 * the request until the hiding.
 */
#include "game/presentation/entities/entity_extension.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "framework/data_tables/data_table_component.h"
#include "framework/entities/entity_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/asset_rows.h"
#include "game/foundation/utilities/asset_utility.h"

namespace fh::EntityExtension {
namespace {

RunState<int> s_SerialId;

const DREntity* RowOf(int entityId) {
  return GameEntry::DataTable().GetDataTable<DREntity>().GetDataRow(entityId);
}

}  // namespace

std::optional<int> ShowEntity(const ComponentType& logic, int entityId, UserData userData, int priority) {
  const DREntity* row = RowOf(entityId);
  if (row == nullptr) {
    Log::Warning("DREntity has no {0}!", entityId);
    return std::nullopt;
  }
  // Counted down only once the row is found, so a failed show uses up no id. The first show takes
  // the counter from 0 to -1, and NextSerialId() then answers -2.
  const int serial_id = --*s_SerialId;
  GameEntry::Entity().ShowEntity(serial_id, logic,
                                 AssetUtility::GetEntityAsset(row->GroupName + "/" + row->AssetName),
                                 row->GroupName, priority, std::move(userData));
  return serial_id;
}

bool HasRow(int entityId) { return RowOf(entityId) != nullptr; }

// Holds only until the next successful show by any caller, so read it right before that show.
int NextSerialId() { return *s_SerialId - 1; }

void TryHideEntity(std::optional<int> serialId) {
  if (serialId && GameEntry::Entity().HasEntity(*serialId)) GameEntry::Entity().HideEntity(*serialId);
}

void HideOrDropEntity(std::optional<int> serialId) {
  if (IsShownOrLoading(serialId)) GameEntry::Entity().HideEntity(*serialId);
}

bool IsShownOrLoading(std::optional<int> serialId) {
  const EntityComponent& entities = GameEntry::Entity();
  return serialId && (entities.HasEntity(*serialId) || entities.IsLoadingEntity(*serialId));
}

}  // namespace fh::EntityExtension
