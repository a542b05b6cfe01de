/*
 * Finds the outward normals of the two edges at each corner of a closed outline, and from them how
 * far the corner must move for its edges to shift outwards. The sign of the enclosed area tells
 * which way round the points run, so either direction gives the same outside. Mitres takes one
 * step per corner from these joints; Widened takes several where a corner is to be rounded.
 */
#include "engine/ui/painting/outlines.h"

namespace fh {
namespace {

constexpr float kLongestMitre = 2;

// The outward normals of the edges that meet at a corner.
struct Joint {
  Vec2 before, after;
  bool isOuter;

  Vec2 Mitre() const {
    // At a right angle the normals (1, 0) and (0, 1) give the step (1, 1), which moves both edges
    // by 1. The divisor stops at 0.5, reached at a dot product of -0.5, where the step is 2 long;
    // sharper corners get a shorter one.
    return (before + after) / std::max(1 + glm::dot(before, after), 2 / (kLongestMitre * kLongestMitre));
  }
};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 Unit(Vec2 vector) { return Normalized(Vec3(vector, 0)); }

std::vector<Joint> Joints(std::span<const Vec2> points) {
  const std::size_t count = points.size();
  float area = 0;
  for (std::size_t i = 0; i < count; ++i) area += Cross(points[i], points[(i + 1) % count]);
  const float turn = area < 0 ? -1 : 1;
  const auto normal = [&](std::size_t edge) {
    const Vec2 along = Unit(points[(edge + 1) % count] - points[edge % count]);
    return Vec2(along.y, -along.x) * turn;
  };
  std::vector<Joint> joints;
  for (std::size_t i = 0; i < count; ++i) {
    // Adding the count makes the last edge the one before corner 0, without an unsigned index
    // below zero.
    const Vec2 before = normal(i + count - 1), after = normal(i);
    joints.push_back({before, after, Cross(before, after) * turn > 0});
  }
  return joints;
}

}  // namespace

Vec2 ClockHand(float turns) {
  const float angle = glm::radians(360 * turns);
  return {std::sin(angle), std::cos(angle)};
}

Rect BoundsOf(std::span<const Vec2> points) {
  if (points.empty()) return {};
  Vec2 min = points.front(), max = min;
  for (const Vec2 point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::Between(min, max);
}

std::vector<Vec2> Mitres(std::span<const Vec2> points) {
  std::vector<Vec2> mitres;
  for (const Joint& joint : Joints(points)) mitres.push_back(joint.Mitre());
  return mitres;
}

std::vector<Vec2> Widened(std::span<const Vec2> points, float distance) {
  constexpr float kAlmostStraight = 0.85f;
  std::vector<Vec2> widened;
  for (std::size_t i = 0; const Joint& joint : Joints(points)) {
    const Vec2 point = points[i++];
    if (!joint.isOuter || glm::dot(joint.before, joint.after) > kAlmostStraight) {
      widened.push_back(point + joint.Mitre() * distance);
      continue;
    }
    // At a right angle the four points lie at 0, 22.5, 67.5 and 90 degrees of the arc.
    const Vec2 half_way = Unit(joint.before + joint.after);
    for (const Vec2 out :
         {joint.before, Unit(joint.before + half_way), Unit(half_way + joint.after), joint.after}) {
      widened.push_back(point + out * distance);
    }
  }
  return widened;
}

}  // namespace fh
