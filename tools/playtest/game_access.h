// What the playtest tool asks of the running game. What needs a service that the scene lacks throws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace fh {

// Start-up is over.
bool IsPlaying();
// The one drawn on top first.
std::vector<std::string> OpenFormNames();
int ShownEntityCount();

}  // namespace fh
