/*
 * Holds the throwing end of the service lookup, out of the header.
 */
#include "game/foundation/registry/game_entry.h"

#include <stdexcept>

namespace fh {

void GameEntry::ThrowMissing(const std::type_info& type) {
  throw std::logic_error("no loaded scene has a " + ClassName(type));
}

}  // namespace fh
