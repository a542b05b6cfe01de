/*
 * Checks how characters that come to rest share fading materials from a pool. The fixture loads
 * the pool with one template, StopAWalker sends a new walker into idle, and the tests compare the
 * pointers and read _FadeRatio. Which stops share a copy depends on the time between them, so the
 * steps and waits are part of each case.
 */
#include "engine/animation/animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/drawing/material.h"
#include "game/presentation/crowd/gpu_animation_material_pool.h"
#include "game/presentation/crowd/types.h"
#include "support/engine_test.h"

namespace fh {
namespace {

class CrowdMaterials : public EngineTest {
 protected:
  CrowdMaterials() {
    AddCrowdTypes();
    Load("return { components = { { 'GPUAnimationMaterialPool', walk2IdleMat = { _Kind = 1 } } } }");
  }

  // The material that a walker holds once it has stopped.
  static std::shared_ptr<Material> StopAWalker() {
    Object& walker = Load(R"(return { { components = { "SkinnedMeshRenderer" } },
      components = { { "CrowdPlayer", controller = { default = "walk", states = { walk = {},
        idle = { clip = {}, behaviours = { "GPUAnimationFadeWalk2IdleStateBehavior" } } } } } } })");
    // Entering idle runs the state's behaviour, which swaps the material. No step follows before
    // the renderer is read, so the swap has to happen within this call.
    walker.Require<Animator>().CrossFade("idle", 0.3f);
    return walker.GetInChildren<SkinnedMeshRenderer>()->SharedMaterial();
  }
};

TEST_F(CrowdMaterials, ThoseWhoStopTogetherShareACopyThatFadesAndThenLeavesThePool) {
  // Holding this pointer keeps the copy alive, so a later one cannot reuse its address and pass
  // for the same.
  const std::shared_ptr<Material> first = StopAWalker();
  EXPECT_EQ(first->GetFloat("_Kind"), 1);
  Step();
  EXPECT_EQ(StopAWalker(), first);
  EXPECT_EQ(first->GetFloat("_FadeRatio"), 1);
  // One step before and nine here make ten, at which half the fade is done; 55 more take it to 0.
  Step(9);
  EXPECT_NEAR(first->GetFloat("_FadeRatio"), 0.5f, 1e-3);
  EXPECT_NE(StopAWalker(), first) << "a later window";
  Step(55);
  EXPECT_EQ(first->GetFloat("_FadeRatio"), 0);
  EXPECT_NE(StopAWalker(), first) << "the same window of the next cycle";
}

TEST_F(CrowdMaterials, ChangingHasTwoWindowsASecondAndNoRatio) {
  GPUAnimationMaterialPool& pool = *GPUAnimationMaterialPool::Instance();
  Wait(0.35);
  const std::shared_ptr<Material> early = pool.AcquireChange2Idle();
  // The moments are 0.35, 0.52 and 0.62 seconds: the first two share a window, and the next begins
  // between the last two.
  Wait(0.17);
  EXPECT_EQ(pool.AcquireChange2Idle(), early);
  EXPECT_EQ(early->GetFloat("_FadeRatio"), 0);
  Wait(0.1);
  EXPECT_NE(pool.AcquireChange2Idle(), early);
}

}  // namespace
}  // namespace fh
