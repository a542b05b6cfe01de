#pragma once

#include "app/options.h"

namespace fh {

// Plays the game in a window until the window is closed, the game quits or a signal asks it to; in each case
// the game gets to save. Throws what keeps it from starting, and a failure of that last save, with a message
// for the player.
void PlayInWindow(const Options& options);

}  // namespace fh
