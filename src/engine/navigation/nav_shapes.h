// The components that say where agents may walk. Each is a footprint on the ground, in its object's space:
//
//   { "NavGround", size = { 150, 150 } }                          -- a rectangle: x by z, round `center`
//   { "NavObstacle", outline = { { 0, 0 }, { 4, 0 }, { 2, 3 } } } -- any closed outline of { x, z } points
//   { "NavObstacle", line = { { 0, 0 }, { 9, 0 }, { 9, 5 } } }    -- an open one, such as a fence
//   { "NavArea", area = 3, size = { 28, 15 } }
//
// Those that are enabled when Navigation::Rebuild() runs count; later changes wait for the next rebuild.
#pragma once

#include <vector>

#include "engine/objects/component.h"

namespace fh {

class NavShape : public Component {
 public:
  Vec2 center{};
  Vec2 size{};
  std::vector<Vec2> outline;
  std::vector<Vec2> line;

  void Describe(Fields& fields) override;

  bool IsClosed() const { return line.empty(); }
  // As (x, z).
  std::vector<Vec2> WorldPoints() const;
};

// Walkable ground of area 0. Agents walk at its object's height, or up its slope; of two, the higher counts.
class NavGround final : public NavShape {
 public:
  // Asks for a rebuild as it starts, for a scene in which no code does.
  bool bakesOnStart = false;

  void Describe(Fields& fields) override;
  void OnStart() override;
};

// Nobody walks here, however thin it is, nor within `margin` of it.
class NavObstacle final : public NavShape {
 public:
  float margin = 0.35f;

  void Describe(Fields& fields) override;
};

// Gives the ground under it a kind, from 0 to 15. Only agents with that bit in their area mask enter it.
class NavArea final : public NavShape {
 public:
  static constexpr int kKinds = 16;

  int area = 0;

  void Describe(Fields& fields) override;
};

}  // namespace fh
