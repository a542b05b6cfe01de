// The venue's fixed art as a whole, for start-up and for a rebirth.
#pragma once

#include <span>

#include "engine/core/guard.h"

namespace fh::VenueArt {

// Shows its art as the saved game has it, and calls back once when that has loaded, well or badly.
using Part = void (*)(Action done);

// Lockers, sports, terrain, gates, office and vending machines. None needs another to have loaded.
std::span<const Part> Parts();
// The sports among them.
void ShowSports(Action done);
// What the facilities are still loading no longer calls back. The sports drop theirs when they are cleared.
void DropPendingUpdates();

}  // namespace fh::VenueArt
