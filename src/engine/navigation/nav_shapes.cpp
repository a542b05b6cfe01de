/*
 * Binds the shapes' fields and turns a footprint into world points. Derived types describe the
 * base fields first, then add their own.
 */
#include "engine/navigation/nav_shapes.h"

#include "engine/navigation/navigation.h"

namespace fh {

void NavShape::Describe(Fields& fields) {
  FIELD(center);
  FIELD(size);
  FIELD(outline);
  FIELD(line);
}

std::vector<Vec2> NavShape::WorldPoints() const {
  std::vector<Vec2> points = IsClosed() ? outline : line;
  // With neither line nor outline the rectangle stands in: size {4, 2} gives (-2, -1), (2, -1),
  // (2, 1), (-2, 1), before center is added.
  if (points.empty()) {
    const Vec2 half = size / 2.f;
    points = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
  }
  for (Vec2& point : points) {
    const Vec3 world = GetObject().ToWorld({center.x + point.x, 0, center.y + point.y});
    point = {world.x, world.z};
  }
  return points;
}

void NavGround::Describe(Fields& fields) {
  NavShape::Describe(fields);
  FIELD(bakesOnStart);
}

void NavGround::OnStart() {
  if (bakesOnStart) Navigation::Rebuild(this, nullptr);
}

void NavObstacle::Describe(Fields& fields) {
  NavShape::Describe(fields);
  FIELD(margin);
}

void NavArea::Describe(Fields& fields) {
  NavShape::Describe(fields);
  FIELD(area);
}

}  // namespace fh
