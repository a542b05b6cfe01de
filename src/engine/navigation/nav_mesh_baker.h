// Turns painted ground into the convex polygons that paths are searched over.
#pragma once

#include <memory>

class dtNavMesh;

namespace fh {

class GroundGrid;

// Flat at height 0. A polygon's area is its kind, and its flags that kind's bit. Null when nothing is
// walkable; throws when the bake fails.
std::shared_ptr<dtNavMesh> BakeNavMesh(const GroundGrid& grid);

}  // namespace fh
