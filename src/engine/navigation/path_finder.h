// Searches one baked mesh. Heights are ignored, and 0 in what comes back.
#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/navigation.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace fh {

class PathFinder {
 public:
  explicit PathFinder(std::shared_ptr<dtNavMesh> mesh);

  bool IsOnMesh(Vec3 point) const;
  NavPath FindPath(Vec3 from, Vec3 to, AreaMask mask) const;

 private:
  struct Place;

  std::optional<Place> Nearest(Vec3 point, const dtQueryFilter& filter) const;

  std::shared_ptr<dtNavMesh> mesh_;
  std::shared_ptr<dtNavMeshQuery> query_;
};

}  // namespace fh
