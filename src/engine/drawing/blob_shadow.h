// A soft oval shadow at its object's position, for things that move. It lies level however the object is
// turned, and all of them share one draw.
#pragma once

#include "engine/drawing/renderer.h"

namespace fh {

class BlobShadow final : public Renderer {
 public:
  void Describe(Fields& fields) override;

  Bounds WorldBounds() const override { return {}; }
  void Submit(DrawList&) override {}
  void SubmitShadow(DrawList& list) override;

  // Across and along the object, in metres.
  Vec2 size{0.9f, 0.9f};
  // From 0 to 1, where 1 is as deep as the shadow of a building.
  float depth = 1;
  // The world height it lies at, for something that leaves the ground.
  std::optional<float> ground;
};

}  // namespace fh
