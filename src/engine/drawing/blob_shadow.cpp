#include "engine/drawing/blob_shadow.h"

#include <numbers>

#include "engine/drawing/draw_list.h"
#include "engine/drawing/ground_shadow.h"
#include "engine/drawing/lighting.h"

namespace fh {
namespace {

constexpr int kCorners = 8;
// Of the shorter side: how wide the feathered rim is, and how far the sun pushes the shadow aside.
constexpr float kRim = 0.3f;
constexpr float kLean = 0.3f;

}  // namespace

void BlobShadow::Describe(Fields& fields) {
  FIELD(size);
  FIELD(depth);
  FIELD(ground);
}

void BlobShadow::SubmitShadow(DrawList& list) {
  const Mat4& model = GetObject().WorldMatrix();
  const Vec2 extent = size * glm::length(Vec3(model[0]));
  const float shorter = std::min(extent.x, extent.y);
  Vec3 center = Vec3(model[3]) + Flat(Normalized(Lighting::Current().sunDirection)) * shorter * kLean;
  center.y = ground.value_or(center.y);
  if (!list.ViewFrustum().Intersects(Bounds::Around(center, Vec3(extent.x + extent.y)))) return;

  const Quat heading = LookRotation(Flat(model[2]));
  // A long shadow is a round one pulled apart, so that it fits under a vehicle.
  const Vec2 stretch = (extent - shorter) / 2.f;
  std::array<ShadowCorner, kCorners> corners;
  for (int i = 0; i < kCorners; ++i) {
    const float angle = (i + 0.5f) * 2 * std::numbers::pi_v<float> / kCorners;
    const Vec2 outwards{std::cos(angle), std::sin(angle)};
    const auto at = [&](float radius) {
      const Vec2 point = glm::sign(outwards) * stretch + outwards * radius * shorter;
      return heading * Vec3{point.x, 0, point.y};
    };
    corners[i] = {at((1 - kRim) / 2), at((1 + kRim) / 2)};
  }
  AppendShadow(list.Shadows(), corners, center, depth);
}

}  // namespace fh
