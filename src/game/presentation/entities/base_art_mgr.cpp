/*
 * Trims finished loads off the back of a refresh's id list and stops at the first one still
 * loading.
 */
#include "game/presentation/entities/base_art_mgr.h"

#include "framework/entities/entity_component.h"
#include "game/foundation/registry/game_entry.h"

namespace fh {

bool HaveAllLoaded(std::vector<int>& serialIds) {
  while (!serialIds.empty() && !GameEntry::Entity().IsLoadingEntity(serialIds.back())) serialIds.pop_back();
  return serialIds.empty();
}

}  // namespace fh
