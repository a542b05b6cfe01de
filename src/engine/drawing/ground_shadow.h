// Soft shadows without a shadow map: each convex lump of a mesh is projected along the sunlight onto level
// ground, as a polygon with a feathered rim. They are worked out again only when the object or the sun turns.
#pragma once

#include <span>
#include <vector>

#include "engine/math/geometry.h"

namespace fh {

class DrawList;
struct MeshData;
struct ShadowCaster;

// Whatever stands no higher than this above a shadow's ground still shows it: paths, kerbs, courts.
inline constexpr float kShadowReach = 0.2f;

struct ShadowCorner {
  Vec3 inner;
  // Where the shadow has faded away.
  Vec3 outer;
};

// Adds a convex polygon, moved by `offset`, to a batch of shadows. `depth` is from 0 to 1.
void AppendShadow(MeshData& shadows, std::span<const ShadowCorner> corners, Vec3 offset, float depth);

class GroundShadow {
 public:
  void Submit(std::span<const ShadowCaster> casters, const Mat4& model, DrawList& list);

 private:
  struct Patch {
    std::vector<ShadowCorner> corners;
    Bounds bounds;
    float depth;
  };

  void Project(std::span<const ShadowCaster> casters);

  glm::mat3 axes_{0};
  Vec3 sunlight_{};
  // Relative to the object's position.
  std::vector<Patch> patches_;
  Bounds bounds_;
};

}  // namespace fh
