// Plane polygons, given by their corners. "Anticlockwise" is with x to the right and y up.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace fh {

// Twice the area of the triangle; positive when it runs anticlockwise.
inline float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Positive for an anticlockwise polygon.
float SignedArea(std::span<const Vec2> polygon);

// The indices of the points that make the smallest convex polygon round all, anticlockwise.
std::vector<int> ConvexHull(std::span<const Vec2> points);

// These take an anticlockwise polygon.
bool IsConvex(std::span<const Vec2> polygon);
bool ConvexContains(std::span<const Vec2> polygon, Vec2 point);
// Anticlockwise triangles, as indices, that cover a polygon which does not cross itself.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> polygon);

// How `corner` moves when the edges that meet there each move 1 to their right, which for an anticlockwise
// polygon is outwards. Sharp corners are cut short; an end of a line is its own neighbour.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after);

// The item at `index`, counting round and round.
template <class List>
auto& Cyclic(List& list, int index) {
  const int count = static_cast<int>(list.size());
  return list[(index % count + count) % count];
}

}  // namespace fh
