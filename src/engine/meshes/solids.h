// The few ways in which all shapes are made. Outlines are (x, z); angles are degrees from +Z towards +X.
#pragma once

#include <span>
#include <vector>

#include "engine/meshes/solid.h"

namespace fh {

// Part or all of a turn about the Y axis, in straight steps.
struct Sweep {
  int sides = 8;
  float from = 0;
  float to = 360;

  bool IsWhole() const { return to - from >= 360; }
  // The points at this radius; a whole turn does not repeat its first.
  std::vector<Vec2> Points(float radius) const;
};

struct PrismForm {
  float height = 1;
  // Cut off the top edge, and off the bottom edge.
  float topBevel = 0;
  float bottomBevel = 0;
  // The size of the top against the bottom.
  Vec2 taper{1};
};

// An outline, in either direction, raised from y = 0.
Solid Prism(std::vector<Vec2> outline, const PrismForm& form);
// Which ends of a lathe get a disc: one that another part always covers can be left open.
struct LatheEnds {
  bool bottom = true;
  bool top = true;
};

// An open profile of (radius, y), turned about the Y axis. Its outside is to the right as it runs.
Solid Lathe(std::span<const Vec2> profile, const Sweep& sweep, LatheEnds ends = {});
// The same for a closed profile, in either direction, which leaves a hole in the middle.
Solid Ring(std::vector<Vec2> profile, const Sweep& sweep);
Solid Tube(std::span<const Vec3> path, float radius, float end_radius, int sides);
// A flat convex polygon, seen from both sides.
Solid Sheet(std::span<const Vec3> corners);

// These lie flat at y = 0 and face up.
Solid FlatPolygon(std::vector<Vec2> outline);
Solid FlatLine(std::span<const Vec2> path, float width, bool is_closed);

}  // namespace fh
