/*
 * Turns the enabled navigation shapes of the world into a grid of square cells, each with an area
 * kind and a ground height. Everything is seen from above: a Vec2 holds x and z, and a shape
 * covers the cells whose centres it contains. OfWorld() depends on its order: ground opens cells,
 * areas relabel open cells, and obstacles block last, so that nothing reopens what they closed.
 * HeightAt() then reads the stored heights.
 */
#include "engine/navigation/ground_grid.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "engine/math/geometry.h"
#include "engine/navigation/nav_shapes.h"
#include "engine/objects/world.h"

namespace fh {
namespace {

constexpr float kLongestSide = 1000;
// Lower than any real height, so the first ground painted on a cell wins the max() in OfWorld().
constexpr float kNoGround = std::numeric_limits<float>::lowest();

template <class Shape>
std::vector<Shape*> EnabledShapes() {
  std::vector<Shape*> shapes = World::Root().GetAllInChildren<Shape>(Inactive::Skip);
  std::erase_if(shapes, [](const Shape* shape) { return !shape->IsEnabled(); });
  return shapes;
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  const float length_squared = glm::dot(b - a, b - a);
  // The clamp keeps the nearest point between a and b. A segment without length counts as the
  // point a.
  const float along = length_squared > 0 ? Clamp01(glm::dot(point - a, b - a) / length_squared) : 0;
  return glm::distance(point, Lerp(a, b, along));
}

}  // namespace

// Calls paint(index, centre) for every cell whose centre is inside, row by row between the edges' crossings.
template <class Paint>
void GroundGrid::PaintInside(const NavShape& shape, Paint paint) {
  if (!shape.IsClosed()) return;
  const std::vector<Vec2> points = shape.WorldPoints();
  const auto [low, high] = std::ranges::minmax(points, {}, [](Vec2 point) { return point.y; });
  const auto first_column_from = [&](float x) {
    // Gives the first column whose centre is not left of x, taking centres to lie at half cells:
    // 2.3 cells from the origin gives ceil(1.8) = 2, with its centre at 2.5. The limit is the
    // column count itself, since the loop below stops before its end.
    return static_cast<int>(std::clamp<float>(std::ceil((x - origin_.x) / kCell - 0.5f), 0, size_.x));
  };
  std::vector<int> crossings;
  for (int row = NearestCell(low).y, last = NearestCell(high).y; row <= last; ++row) {
    const float z = CenterOf({0, row}).y;
    crossings.clear();
    for (Vec2 a = points.back(); const Vec2 b : points) {
      // Counts an edge only if its ends lie on different sides of the row, with a point exactly on
      // the row taken as below. A corner on the row is thus not counted twice where the outline
      // passes through, crossings come in pairs, and a level edge never divides by 0.
      if ((a.y > z) != (b.y > z))
        crossings.push_back(first_column_from(Lerp(a.x, b.x, (z - a.y) / (b.y - a.y))));
      a = b;
    }
    std::ranges::sort(crossings);
    // The inside lies between crossings 0 and 1, 2 and 3, and so on; the gaps between pairs are
    // holes or notches.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      for (int column = crossings[i]; column < crossings[i + 1]; ++column) {
        paint(IndexOf({column, row}), CenterOf({column, row}));
      }
    }
  }
}

GroundGrid GroundGrid::OfWorld() {
  GroundGrid grid;
  const std::vector<NavGround*> grounds = EnabledShapes<NavGround>();
  Bounds extent;
  for (const NavGround* ground : grounds) {
    for (const Vec2 point : ground->WorldPoints()) extent.Include(Vec3{point, 0});
  }
  if (extent.IsEmpty()) return grid;
  if (glm::any(glm::greaterThan(extent.Size(), Vec3{kLongestSide}))) {
    throw std::runtime_error(fmt::format("the walkable ground is over {} m across", kLongestSide));
  }
  grid.origin_ = extent.min;
  // The extra cell covers the remainder: 10.2 cells across become 11, and exactly 10 also become
  // 11, so the far edge still falls in a cell.
  grid.size_ = glm::ivec2(Vec2(extent.Size()) / kCell) + 1;
  grid.areas_.assign(grid.size_.x * grid.size_.y, kBlocked);
  grid.heights_.assign(grid.areas_.size(), kNoGround);

  for (const NavGround* ground : grounds) {
    const Vec3 anchor = ground->GetObject().Position();
    const Vec3 up = ground->GetObject().Up();
    // Solves the ground's plane for height: with up = (-0.6, 0.8, 0) the slope along x is 0.75, so
    // a centre 2 m further along x lies 1.5 m higher.
    const Vec2 slope = -Vec2{up.x, up.z} / up.y;
    grid.PaintInside(*ground, [&](std::size_t cell, Vec2 center) {
      const float height = anchor.y + glm::dot(slope, center - Vec2{anchor.x, anchor.z});
      grid.areas_[cell] = 0;
      // Where grounds overlap, the highest counts.
      grid.heights_[cell] = std::max(grid.heights_[cell], height);
    });
  }
  for (const NavArea* area : EnabledShapes<NavArea>()) {
    if (area->area < 0 || area->area >= NavArea::kKinds) {
      throw std::runtime_error(
          fmt::format("{}: there is no area kind {}", area->GetObject().Path(), area->area));
    }
    grid.PaintInside(*area, [&](std::size_t cell, Vec2) {
      // An area only relabels ground; it never makes a cell walkable.
      if (grid.areas_[cell] != kBlocked) grid.areas_[cell] = area->area;
    });
  }
  for (const NavObstacle* obstacle : EnabledShapes<NavObstacle>()) {
    // Only the kind changes, so HeightAt() still answers under an obstacle. An open shape fills
    // nothing here and blocks by its rim alone.
    grid.PaintInside(*obstacle, [&](std::size_t cell, Vec2) { grid.areas_[cell] = kBlocked; });
    // Anything narrower could slip between the cells' centres.
    grid.BlockRim(*obstacle, std::max(obstacle->margin, kCell * 0.6f));
  }
  return grid;
}

std::optional<float> GroundGrid::HeightAt(Vec3 point) const {
  const Vec2 cell = (Vec2{point.x, point.z} - origin_) / kCell;
  // Tested before the cast, which would round -0.5 to cell 0. Written as a negation so that NaN is
  // refused too.
  if (!(cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y)) return std::nullopt;
  // The height is that of the cell's centre, the same across the whole cell.
  const float height = heights_[IndexOf(glm::ivec2(cell))];
  return height == kNoGround ? std::nullopt : std::optional(height);
}

glm::ivec2 GroundGrid::NearestCell(Vec2 point) const {
  // Points outside go to the nearest border cell, which keeps the loops that use this within the
  // grid. There must be at least one cell.
  return glm::clamp((point - origin_) / kCell, Vec2{0}, Vec2(size_ - 1));
}

void GroundGrid::BlockRim(const NavShape& shape, float margin) {
  const std::vector<Vec2> points = shape.WorldPoints();
  // An open shape starts with a segment from its first point to itself, which blocks only a spot
  // around that point.
  for (Vec2 a = shape.IsClosed() ? points.back() : points.front(); const Vec2 b : points) {
    const glm::ivec2 first = NearestCell(glm::min(a, b) - margin);
    const glm::ivec2 last = NearestCell(glm::max(a, b) + margin);
    for (glm::ivec2 cell = first; cell.y <= last.y; ++cell.y) {
      for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
        // A line midway between two rows is 0.5 cells from the centres on both sides, so the least
        // margin of 0.6 blocks both rows.
        if (DistanceToSegment(CenterOf(cell), a, b) < margin) areas_[IndexOf(cell)] = kBlocked;
      }
    }
    a = b;
  }
}

}  // namespace fh
