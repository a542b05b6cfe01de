/*
 * Runs Recast's chain from painted cells to polygons, then hands the result to Detour. Every open
 * cell becomes a flat span, spans are grouped into regions, regions traced to contours, and
 * contours cut into polygons, each stage reading what the one before it filled in. A stage that
 * fails throws, and the owning pointers release what was built so far.
 */
#include "engine/navigation/nav_mesh_baker.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <stdexcept>

#include "engine/navigation/ground_grid.h"

namespace fh {
namespace {

// All in cells.
constexpr int kHeadroom = 3;
constexpr int kClimb = 1;
// At 0.25 a cell, 16 cells are 1 square metre, and the 400 below are 25.
constexpr int kSmallestIsland = 16;
constexpr int kMergedRegion = 400;
constexpr float kOutlineError = 0.9f;
constexpr int kLongestEdge = 40;
// Detour looks for short cuts up to fifty radii away; the real clearance is already in the grid.
constexpr float kShortCutRadius = 4;

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("the navigation mesh could not be baked");
}

// Checks before it owns, so a failed allocation throws instead of reaching Recast or Detour as
// null.
template <class T>
auto Owned(T* allocated, void (*free)(T*)) {
  Check(allocated != nullptr);
  return std::unique_ptr<T, void (*)(T*)>(allocated, free);
}

// Recast keeps area 0 for what cannot be walked on, so its areas are our kinds plus one.
void FillField(rcContext& context, const GroundGrid& grid, rcCompactHeightfield& compact) {
  const Vec2 far = grid.Origin() + Vec2(grid.Size()) * GroundGrid::kCell;
  const float low[] = {grid.Origin().x, 0, grid.Origin().y};
  const float high[] = {far.x, 1, far.y};
  const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
  Check(rcCreateHeightfield(&context, *field, grid.Size().x, grid.Size().y, low, high, GroundGrid::kCell,
                            GroundGrid::kCell));
  for (int z = 0; z < grid.Size().y; ++z) {
    for (int x = 0; x < grid.Size().x; ++x) {
      const std::uint8_t area = grid.AreaAt({x, z});
      // A blocked cell gets no span at all, which leaves a hole in the field.
      if (area != GroundGrid::kBlocked) Check(rcAddSpan(&context, *field, x, z, 0, 0, area + 1, kClimb));
    }
  }
  Check(rcBuildCompactHeightfield(&context, kHeadroom, kClimb, *field, compact));
}

std::shared_ptr<dtNavMesh> ToDetour(rcPolyMesh& polygons) {
  // Undoes the shift made in FillField, then sets the kind's bit: stored area 4 becomes kind 3 and
  // flag 8. The decrement must come first, and kinds up to 15 fit the 16-bit flags.
  for (int i = 0; i < polygons.npolys; ++i) polygons.flags[i] = 1 << --polygons.areas[i];
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.walkableHeight = kHeadroom * polygons.ch;
  params.walkableClimb = kClimb * polygons.ch;
  params.walkableRadius = kShortCutRadius;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.cs = polygons.cs;
  params.ch = polygons.ch;
  params.buildBvTree = true;

  auto mesh = Owned(dtAllocNavMesh(), dtFreeNavMesh);
  unsigned char* data = nullptr;
  int size = 0;
  Check(dtCreateNavMeshData(&params, &data, &size));
  const bool is_adopted = dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA));
  // The mesh frees the tile data only once init has succeeded; until then it is still ours, and
  // must go before Check throws.
  if (!is_adopted) dtFree(data);
  Check(is_adopted);
  return mesh;
}

}  // namespace

std::shared_ptr<dtNavMesh> BakeNavMesh(const GroundGrid& grid) {
  if (grid.Size().x == 0) return nullptr;
  rcContext context(false);
  const auto field = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  FillField(context, grid, *field);
  Check(rcBuildDistanceField(&context, *field));
  Check(rcBuildRegions(&context, *field, 0, kSmallestIsland, kMergedRegion));
  const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
  Check(rcBuildContours(&context, *field, kOutlineError, kLongestEdge, *contours));
  // Painted ground can still yield no contour, for instance when its patches are too small to
  // keep.
  if (contours->nconts == 0) return nullptr;
  const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
  Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  return ToDetour(*polygons);
}

}  // namespace fh
