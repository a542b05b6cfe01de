#include "app/component_types.h"

namespace fh {

void AddComponentTypes() {
  // The framework.

  // Foundation.

  // Presentation.

  // Sports.

  // Venue.

  // Progression.

  // Goals.

  // Main screen.

  // The desktop host.
}

}  // namespace fh
