/*
 * Swaps the slot's entity for that of another row, hiding or dropping the old one first.
 */
#include "game/venue/art/art_slot.h"

#include "framework/entities/entity_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/presentation/entities/entity_extension.h"

namespace fh {

std::optional<int> ArtSlot::Show(const ComponentType& logic, int entity_id) {
  // The same row is shown again if its entity is gone, so a matching id alone is not enough.
  if (entity_id_ == entity_id && Shown()) return std::nullopt;
  EntityExtension::HideOrDropEntity(serial_id_);
  entity_id_ = entity_id;
  serial_id_ = entity_id < 0 ? std::nullopt : EntityExtension::ShowEntity(logic, entity_id, {});
  return serial_id_;
}

Ref<Entity> ArtSlot::Shown() const {
  return serial_id_ ? GameEntry::Entity().GetEntity(*serial_id_) : nullptr;
}

}  // namespace fh
