/*
 * Moves boxes, finds where rays meet planes and boxes, and tests boxes against the view. The box
 * functions deal with an empty box first, because its reversed limits would give meaningless sizes
 * and centres.
 */
#include "engine/math/geometry.h"

#include <cmath>

namespace fh {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 size = Size();
  // Each column of the matrix is the image of one axis; their absolute values add up to the new
  // size. A box of 2 by 4 by 6 turned 90 degrees about Y becomes 6 by 4 by 2.
  return Around(TransformPoint(matrix, Center()), glm::abs(Vec3(matrix[0])) * size.x +
                                                      glm::abs(Vec3(matrix[1])) * size.y +
                                                      glm::abs(Vec3(matrix[2])) * size.z);
}

std::optional<float> Ray::Hit(const Plane& plane) const {
  const float approach = glm::dot(plane.normal, direction);
  if (approach == 0) return std::nullopt;
  // From height 10 above the plane y = 0, with direction (0, -2, 0), this is -10 / -2 = 5 lengths.
  const float distance = -plane.SignedDistance(origin) / approach;
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

std::optional<float> Ray::Hit(const Bounds& box) const {
  if (box.IsEmpty()) return std::nullopt;
  // Starting at 0 makes a ray from inside the box hit at 0, and rules out a box behind the origin.
  float enter = 0;
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these two faces never crosses them, and dividing by 0 could give NaN; it
    // only has to start between them.
    if (direction[axis] == 0) {
      if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
      continue;
    }
    const float to_min = (box.min[axis] - origin[axis]) / direction[axis];
    const float to_max = (box.max[axis] - origin[axis]) / direction[axis];
    enter = std::max(enter, std::min(to_min, to_max));
    leave = std::min(leave, std::max(to_min, to_max));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

Frustum Frustum::Of(const Mat4& view_projection) {
  const Mat4 rows = glm::transpose(view_projection);
  Frustum frustum;
  for (int side = 0; side < 6; ++side) {
    // A point is in view when each of its clip coordinates lies between -w and w. Even sides stand
    // for w + x >= 0 and its like, odd ones for w - x >= 0.
    const Vec4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
    const float length = glm::length(Vec3(plane));
    frustum.planes[side] = {Vec3(plane) / length, plane.w / length};
  }
  return frustum;
}

bool Frustum::Intersects(const Bounds& box) const {
  if (box.IsEmpty()) return false;
  const Vec3 center = box.Center();
  const Vec3 reach = box.Size() / 2.f;
  return std::ranges::all_of(planes, [&](const Plane& plane) {
    // The second term is how far the box reaches along the normal, so this tests its innermost
    // corner.
    return plane.SignedDistance(center) + glm::dot(glm::abs(plane.normal), reach) >= 0;
  });
}

}  // namespace fh
