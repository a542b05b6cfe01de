// Navigation keeps the mesh of walkable ground, and finds ways over it. The mesh is flat: heights only lift
// those who walk, so a drop that nobody should step over needs an obstacle along it.
#pragma once

#include <vector>

#include "engine/core/guard.h"
#include "engine/math/math.h"

namespace fh {

// Bit n admits the ground of area kind n.
using AreaMask = int;
inline constexpr AreaMask kAllAreas = -1;

struct NavPath {
  // Where to turn, after the start. The last is the target itself, or else the nearest that one can get.
  std::vector<Vec3> corners;
  bool isComplete = false;
};

class Navigation {
 public:
  // A walk may begin and end this far off the mesh, so that a place may lie right beside an obstacle.
  static constexpr float kReach = 1;

  // In the next frame, bakes the shapes then enabled (see nav_shapes.h) and calls `done`, unless its owner
  // has gone. Until then the old mesh serves.
  static void Rebuild(Referable* owner, Action done);
  // The same at once, for tools and tests.
  static void RebuildNow();
  // Counts the rebuilds; 0 before the first.
  static int Version();

  // Within kReach of walkable ground.
  static bool IsOnMesh(Vec3 point);
  // Whoever stands on ground that the mask excludes may still cross that kind, and leaves it soon.
  static NavPath FindPath(Vec3 from, Vec3 to, AreaMask mask = kAllAreas);
  static bool CanReach(Vec3 from, Vec3 to, AreaMask mask = kAllAreas);
  // The height of the ground there, or the point's own where there is none.
  static float GroundHeight(Vec3 point);

  // For the engine: a rebuild that is due, then every agent's step.
  static void Tick();
};

}  // namespace fh
