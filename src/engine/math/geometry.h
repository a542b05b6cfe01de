// Boxes, rays and planes: what culling and picking are made of.
#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/math/math.h"

namespace fh {

// An axis-aligned box. It starts empty.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }
  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }
  void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  // The smallest axis-aligned box round this one after it has been moved.
  Bounds Transformed(const Mat4& matrix) const;
};

// The points with dot(normal, point) + offset = 0.
struct Plane {
  Vec3 normal = kUp;
  float offset = 0;

  float SignedDistance(Vec3 point) const { return glm::dot(normal, point) + offset; }
};

struct Ray {
  Vec3 origin{};
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
  // How far along the ray the first contact is, in lengths of `direction`.
  std::optional<float> Hit(const Plane& plane) const;
  std::optional<float> Hit(const Bounds& box) const;
};

// Six planes that face inwards.
struct Frustum {
  std::array<Plane, 6> planes;

  static Frustum Of(const Mat4& view_projection);
  // May say yes for a box just outside a corner; never says no for one that is inside.
  bool Intersects(const Bounds& box) const;
};

}  // namespace fh
