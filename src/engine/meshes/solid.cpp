/*
 * Adds cross-sections and the faces between them to a solid: AddLoop() stores points and returns
 * their indices, from which Join() makes the sides and Cap() the ends.
 */
#include "engine/meshes/solid.h"

#include <numeric>

#include "engine/math/polygon.h"

namespace fh {

Solid::Loop Solid::AddLoop(std::span<const Vec3> loop) {
  Loop indices(loop.size());
  // Must come before the insert, while the size is still the first new index.
  std::iota(indices.begin(), indices.end(), static_cast<int>(points.size()));
  points.insert(points.end(), loop.begin(), loop.end());
  return indices;
}

void Solid::Join(const Loop& from, const Loop& to, bool is_stripe) {
  for (int i = 0; i < std::ssize(from); ++i) {
    faces.push_back({{from[i], to[i], Cyclic(to, i + 1), Cyclic(from, i + 1)}, is_stripe});
  }
}

void Solid::Cap(const Loop& loop, std::span<const Vec2> outline, bool is_reversed) {
  const auto add = [&](std::vector<int> corners) {
    // Loops run anticlockwise but faces wind clockwise, so the plain cap is the one turned round.
    if (!is_reversed) std::ranges::reverse(corners);
    faces.push_back({std::move(corners)});
  };
  if (IsConvex(outline)) return add(loop);
  // Faces must be convex, so any other outline is split into triangles.
  for (const auto& [a, b, c] : Triangulate(outline)) add({loop[a], loop[b], loop[c]});
}

}  // namespace fh
