#include "engine/navigation/path_finder.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <stdexcept>

namespace fh {
namespace {

constexpr int kSearchNodes = 8192;
constexpr int kMostPolygons = 1024;
constexpr int kMostCorners = 256;
// How far off the mesh a point may be for a walk still to make for it, or to get back from it.
constexpr float kWidestSearch = 30;
// A point this near the mesh is walked to, or from, without a turn at the mesh's edge.
constexpr float kNegligibleGap = 0.15f;
// Makes a walker leave excluded ground by a short way, and not cut through more of it.
constexpr float kTrespassCost = 5;

}  // namespace

struct PathFinder::Place {
  dtPolyRef polygon = 0;
  Vec3 point{};
  unsigned char area = 0;
  // From the point that was asked for.
  float gap = 0;
};

PathFinder::PathFinder(std::shared_ptr<dtNavMesh> mesh)
    : mesh_(std::move(mesh)), query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
  if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kSearchNodes))) throw std::bad_alloc();
}

std::optional<PathFinder::Place> PathFinder::Nearest(Vec3 point, const dtQueryFilter& filter) const {
  const Vec3 center = Flat(point);
  for (const float radius : {Navigation::kReach, kWidestSearch}) {
    const Vec3 extent{radius};
    Place place;
    query_->findNearestPoly(&center.x, &extent.x, &filter, &place.polygon, &place.point.x);
    place.gap = HorizontalDistance(center, place.point);
    if (place.polygon == 0 || place.gap > radius) continue;
    mesh_->getPolyArea(place.polygon, &place.area);
    return place;
  }
  return std::nullopt;
}

bool PathFinder::IsOnMesh(Vec3 point) const {
  const std::optional<Place> place = Nearest(point, dtQueryFilter());
  return place && place->gap <= Navigation::kReach;
}

NavPath PathFinder::FindPath(Vec3 from, Vec3 to, AreaMask mask) const {
  dtQueryFilter filter;
  const std::optional<Place> start = Nearest(from, filter);
  if (!start) return {};
  filter.setIncludeFlags(mask | 1 << start->area);
  const std::optional<Place> end = Nearest(to, filter);
  if (!end) return {};
  if ((mask >> start->area & 1) == 0 && end->area != start->area)
    filter.setAreaCost(start->area, kTrespassCost);

  std::array<dtPolyRef, kMostPolygons> corridor;
  std::array<Vec3, kMostCorners> corners;
  int polygons = 0;
  int count = 0;
  dtStatus status = 0;
  // Searching at any angle finds shorter ways, but a ray that grazes a corner can leave a gap in the
  // corridor, and the way would then end short. The plain search has no such gaps.
  for (const unsigned options : {unsigned{DT_FINDPATH_ANY_ANGLE}, 0u}) {
    query_->initSlicedFindPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &filter,
                               options);
    query_->updateSlicedFindPath(std::numeric_limits<int>::max(), nullptr);
    query_->finalizeSlicedFindPath(corridor.data(), &polygons, kMostPolygons);
    if (polygons == 0) return {};
    status = query_->findStraightPath(&start->point.x, &end->point.x, corridor.data(), polygons,
                                      &corners[0].x, nullptr, nullptr, &count, kMostCorners);
    if (!dtStatusDetail(status, DT_PARTIAL_RESULT)) break;
  }
  if (count == 0) return {};

  NavPath path;
  path.isComplete = corridor[polygons - 1] == end->polygon && end->gap <= Navigation::kReach &&
                    !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
  path.corners.assign(corners.begin() + (start->gap < kNegligibleGap ? 1 : 0), corners.begin() + count);
  if (path.isComplete) {
    if (end->gap < kNegligibleGap && !path.corners.empty()) path.corners.pop_back();
    path.corners.push_back(Flat(to));
  }
  return path;
}

}  // namespace fh
