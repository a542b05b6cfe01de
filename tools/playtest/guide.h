// Following the tutorial as a player would: by tapping wherever its hand points.
#pragma once

#include <optional>

#include "engine/math/math.h"

namespace fh {

class Driver;

// A tutorial has the screen, and takes every press but those that it asks for.
bool IsTutorialShowing();
// In screen pixels. None without a tutorial, and while it has only something to watch.
std::optional<Vec2> WhereTheHandPoints();
// Taps there, or else steps a frame. False, with no time spent, when no tutorial is showing; so
// `while (FollowTheHand(driver)) {}` plays through all that are due.
bool FollowTheHand(Driver& driver);

}  // namespace fh
