// Every entity is shown through these, by its row of the Entity table. A show gives the serial id at once,
// and the entity comes in a later frame; it gives none when there is no such row. Serial ids count down from
// -1 and are never used twice.
#pragma once

#include <optional>

#include "engine/objects/component_type.h"
#include "framework/references/user_data.h"
#include "game/foundation/constants.h"

namespace fh::EntityExtension {

// A missing row is a warning.
std::optional<int> ShowEntity(const ComponentType& logic, int entityId, UserData userData, int priority = 0);

template <class Logic>
std::optional<int> ShowEntity(int entityId, UserData userData = {}) {
  return ShowEntity(TypeOf<Logic>(), entityId, std::move(userData));
}

// For what the sports' tables name, where -1 stands for nothing.
template <class Logic>
std::optional<int> ShowSportEntity(int entityId, UserData userData = {}) {
  if (entityId == -1) return std::nullopt;
  return ShowEntity(TypeOf<Logic>(), entityId, std::move(userData), Constant::AssetPriority::SportEntity);
}

bool HasRow(int entityId);
// The id that the next show will get, for start data that carries its own.
int NextSerialId();

// Does nothing for none, for an entity that is gone, and for one that is still loading.
void TryHideEntity(std::optional<int> serialId);
// The same, but one that is still loading is dropped too.
void HideOrDropEntity(std::optional<int> serialId);
bool IsShownOrLoading(std::optional<int> serialId);

}  // namespace fh::EntityExtension
