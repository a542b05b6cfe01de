// The world's enabled navigation shapes, painted into square cells: what the mesh is baked from, and where
// walkers get their height.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace fh {

class NavShape;

class GroundGrid {
 public:
  static constexpr float kCell = 0.25f;
  static constexpr std::uint8_t kBlocked = 0xff;

  // Throws when the ground is absurdly large or an area's kind is out of range.
  static GroundGrid OfWorld();

  // The corner with the smallest x and z.
  Vec2 Origin() const { return origin_; }
  glm::ivec2 Size() const { return size_; }
  // An area kind, or kBlocked.
  std::uint8_t AreaAt(glm::ivec2 cell) const { return areas_[IndexOf(cell)]; }
  std::optional<float> HeightAt(Vec3 point) const;

 private:
  std::size_t IndexOf(glm::ivec2 cell) const { return cell.y * size_.x + cell.x; }
  Vec2 CenterOf(glm::ivec2 cell) const { return origin_ + (Vec2(cell) + 0.5f) * kCell; }
  glm::ivec2 NearestCell(Vec2 point) const;
  template <class Paint>
  void PaintInside(const NavShape& shape, Paint paint);
  void BlockRim(const NavShape& shape, float margin);

  Vec2 origin_{};
  glm::ivec2 size_{};
  std::vector<std::uint8_t> areas_;
  std::vector<float> heights_;
};

}  // namespace fh
