// Geometry of closed outlines, which may run either way round.
#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace fh {

// The direction so many whole turns clockwise from straight up.
Vec2 ClockHand(float turns);
// Empty for no points.
Rect BoundsOf(std::span<const Vec2> points);
// For each corner, the step that moves both of its edges outwards by 1; shorter at a sharp corner.
std::vector<Vec2> Mitres(std::span<const Vec2> points);
// The outline moved outwards, with its outer corners rounded.
std::vector<Vec2> Widened(std::span<const Vec2> points, float distance);

}  // namespace fh
