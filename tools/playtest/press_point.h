// Where on the screen a player would press an object.
#pragma once

#include <optional>

#include "engine/objects/object.h"

namespace fh {

// Throws a PlaytestError that says why, when the object is off screen, covered or disabled, or input is off.
Vec2 RequirePressPoint(Object& object);
// Nothing in those cases.
std::optional<Vec2> FindPressPoint(Object& object);

}  // namespace fh
