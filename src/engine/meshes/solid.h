// A Solid is the bare geometry of one shape: points, and convex faces that wind clockwise seen from outside.
#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace fh {

struct Solid {
  struct Face {
    std::vector<int> corners;
    // Every other side of a round shape, or every other segment of a line, takes the stripe colour.
    bool isStripe = false;
  };
  // The indices of the points of one cross-section.
  using Loop = std::vector<int>;

  Loop AddLoop(std::span<const Vec3> loop);
  // Faces between two closed loops of one length. Seen from beyond `to`, they run anticlockwise.
  void Join(const Loop& from, const Loop& to, bool is_stripe = false);
  // Fills a loop whose flat form is this anticlockwise outline. It faces the way Join() goes, unless
  // reversed.
  void Cap(const Loop& loop, std::span<const Vec2> outline, bool is_reversed);

  std::vector<Vec3> points;
  std::vector<Face> faces;
  // Convex pieces, for shadows. With none, the whole is one piece.
  std::vector<std::vector<int>> lumps;
};

}  // namespace fh
