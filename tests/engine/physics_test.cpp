/*
 * Casts one ray at three boxes and takes them out of play, by activity, layer or distance, to see
 * which is hit next.
 */
#include "engine/physics/box_collider.h"
#include "support/engine_test.h"

namespace fh {
namespace {

using Picking = EngineTest;

TEST_F(Picking, ARayHitsTheNearestEnabledBoxOfItsLayers) {
  Object& boxes = Load(R"(return {
    { name = "Far", pos = { 0, 0, 20 }, layer = 2, scale = 4, components = { "BoxCollider" } },
    { name = "Near", pos = { 0, 0, 10 }, components = { { "BoxCollider", center = { 0, 0, 1 } } } },
    { name = "Plank", pos = { 1, 0, 5 }, rot = { 0, 45, 0 },
      components = { { "BoxCollider", size = { 0.2, 1, 4 } } } } })");
  // In the plank's own axes the ray clips only the last 0.05 of its half length of 2, so the hit
  // needs the box as turned. Near's face is at 10 + 1 - 0.5 = 10.5, just beyond the reach of 10
  // tried below; Far's is at 20 - 2 = 18.
  const Ray ray{{-0.45f, 0, 0}, kForward};
  const auto name = [&](unsigned layers) {
    return Physics::Raycast(ray, layers)->collider->GetObject().Name();
  };

  EXPECT_EQ(name(~0u), "Plank");
  boxes.Find("Plank")->SetActive(false);
  EXPECT_EQ(name(~0u), "Near");
  EXPECT_EQ(name(1 << 2), "Far");
  EXPECT_THAT(Physics::Raycast(ray, 1 << 2)->point, IsNear(Vec3(-0.45f, 0, 18)));
  EXPECT_FALSE(Physics::Raycast(ray, ~0u, 10));
  EXPECT_THAT(boxes.Find("Far")->Require<BoxCollider>().WorldBounds().max, IsNear(Vec3(2, 2, 22)));
}

}  // namespace
}  // namespace fh
