// Keeps a transparent mesh's far triangles behind its near ones, by choosing among four orders that are
// sorted once, along the world's x and z. The object's first child marks its centre. The choice reads the
// object's right as the world's +x and its up as the world's -z, so the object is one that is turned -90
// degrees about x.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/objects/component.h"

namespace fh {

class MeshRenderer;

class AlphaBakedOrder final : public Component {
 public:
  void OnCreate() override;
  void Update() override;
  void OnDisable() override;

 private:
  using Indices = std::vector<std::uint32_t>;
  // Which triangles come first.
  enum Direction { kNone = -1, kHighX, kHighZ, kLowX, kLowZ };

  Direction DirectionFor(Vec3 viewer) const;
  void ShowTriangles(const Indices& indices);

  Ref<MeshRenderer> renderer_;
  std::array<Indices, 4> indicesDir;
  Direction lastIndex = kHighX;
  Indices originIndices;
  Vec3 centerPt{};
};

}  // namespace fh
