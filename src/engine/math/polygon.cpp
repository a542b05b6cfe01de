/*
 * Measures, wraps, tests and triangulates polygons, nearly all by the sign of Turn for three
 * corners. Functions that return corners give indices into the caller's list. Most tests allow a
 * small tolerance, so straight corners and points on an edge count as convex or inside.
 */
#include "engine/math/polygon.h"

#include <numeric>

namespace fh {
namespace {

constexpr float kTiny = 1e-6f;

Vec2 RightOf(Vec2 edge) {
  const float length = glm::length(edge);
  // An edge without length has no right side; Mitre relies on the zero at the end of a line.
  return length < kTiny ? Vec2{} : Vec2{edge.y, -edge.x} / length;
}

bool IsEar(std::span<const Vec2> polygon, std::span<const int> left, const std::array<int, 3>& ear) {
  const std::array corners{polygon[ear[0]], polygon[ear[1]], polygon[ear[2]]};
  // A corner that bends inwards or runs straight cannot be cut off.
  if (Turn(corners[0], corners[1], corners[2]) <= 0) return false;
  return std::ranges::none_of(left, [&](int other) {
    // Corners are compared by place, not by index, so another corner at the same spot does not
    // block the ear.
    return std::ranges::find(corners, polygon[other]) == corners.end() &&
           ConvexContains(corners, polygon[other]);
  });
}

}  // namespace

float SignedArea(std::span<const Vec2> polygon) {
  float doubled = 0;
  // A fan from corner 0. Where the polygon bends inwards, triangles come out negative and cancel
  // the excess.
  for (std::size_t i = 2; i < polygon.size(); ++i) doubled += Turn(polygon[0], polygon[i - 1], polygon[i]);
  return doubled / 2;
}

std::vector<int> ConvexHull(std::span<const Vec2> points) {
  std::vector<int> order(points.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, {}, [&](int i) { return std::pair(points[i].x, points[i].y); });
  if (order.size() < 3) return order;

  // The lower chain from left to right, then the upper one back.
  std::vector<int> hull;
  for (int chain = 0; chain < 2; ++chain) {
    const std::size_t start = hull.size();
    for (const int next : order) {
      // Drops points that would make the chain turn right or run straight: of (0, 0), (1, 0), (2,
      // 0) the middle one goes. Counting from `start` keeps the second chain from eating into the
      // first.
      while (hull.size() >= start + 2 &&
             Turn(points[hull.end()[-2]], points[hull.back()], points[next]) <= kTiny) {
        hull.pop_back();
      }
      hull.push_back(next);
    }
    // The last point of each chain is the first of the other.
    hull.pop_back();
    std::ranges::reverse(order);
  }
  return hull;
}

bool IsConvex(std::span<const Vec2> polygon) {
  for (int i = 0; i < std::ssize(polygon); ++i) {
    if (Turn(Cyclic(polygon, i - 1), polygon[i], Cyclic(polygon, i + 1)) < -kTiny) return false;
  }
  return true;
}

bool ConvexContains(std::span<const Vec2> polygon, Vec2 point) {
  for (int i = 0; i < std::ssize(polygon); ++i) {
    if (Turn(polygon[i], Cyclic(polygon, i + 1), point) < -kTiny) return false;
  }
  return true;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> polygon) {
  std::vector<int> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  // A whole round without an ear means that what is left has no area.
  for (int at = 0, misses = 0; left.size() >= 3 && misses < std::ssize(left); at %= std::ssize(left)) {
    const std::array ear{Cyclic(left, at - 1), left[at], Cyclic(left, at + 1)};
    if (IsEar(polygon, left, ear)) {
      triangles.push_back(ear);
      // `at` now points to the next corner. At least two are left, so the remainder in the loop
      // head never divides by 0.
      left.erase(left.begin() + at);
      // A cut can turn a corner that was refused before into an ear, so the round starts again.
      misses = 0;
    } else {
      ++at;
      ++misses;
    }
  }
  return triangles;
}

Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
  constexpr float kSharpest = 0.4f;
  const Vec2 in = RightOf(corner - before);
  const Vec2 out = RightOf(after - corner);
  // Gives a vector that reaches 1 along both normals: (0, -1) and (1, 0) make (1, -1). The lower
  // limit on the divisor keeps sharp corners from shooting far out.
  return (in + out) / std::max(1 + glm::dot(in, out), kSharpest);
}

}  // namespace fh
