// An ArtSlot holds one piece of the venue's art, and replaces it only when another row is wanted or its
// entity has gone, as after a rebirth.
#pragma once

#include <optional>

#include "framework/entities/entity.h"

namespace fh {

class ArtSlot {
 public:
  // The serial id of a new entity, for the caller to wait on; none when nothing new is shown. A negative row
  // id empties the slot.
  template <class Logic>
  std::optional<int> Show(int entityId) {
    return Show(TypeOf<Logic>(), entityId);
  }

  // Null unless the entity is shown.
  template <class Logic>
  Logic* LogicAs() const {
    const Ref<Entity> entity = Shown();
    return entity ? entity->LogicAs<Logic>() : nullptr;
  }

 private:
  std::optional<int> Show(const ComponentType& logic, int entity_id);
  Ref<Entity> Shown() const;

  std::optional<int> entity_id_;
  std::optional<int> serial_id_;
};

}  // namespace fh
