// The moment before a save is written: the last at which to settle what the player is owed, so that no save
// holds a price without its goods.
#pragma once

#include "engine/core/run_state.h"
#include "engine/core/signal.h"

namespace fh {

inline RunState<Signal<>> beforeSave;

}  // namespace fh
