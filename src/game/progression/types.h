#pragma once

namespace fh {

// Lets templates name the components of what the player buys to grow the venue.
void AddProgressionTypes();

}  // namespace fh
