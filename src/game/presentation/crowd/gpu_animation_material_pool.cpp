/*
 * Hands out fading materials by time window. Each kind has its own map, which Acquire() fills on
 * the first request in a window and Update() ages and empties. The state behaviours at the end
 * call the pool as an animator enters their state.
 */
#include "game/presentation/crowd/gpu_animation_material_pool.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/drawing/material.h"
#include "engine/time/time.h"

namespace fh {
namespace {

constexpr double kWalkCycle = 1.066667;
constexpr float kChangeCycle = 1;

}  // namespace

void GPUAnimationMaterialPool::Describe(Fields& fields) {
  FIELD(walk2IdleMat);
  FIELD(idle2WalkMat);
  FIELD(change2IdleMat);
  FIELD(_fadeTime);
  FIELD(_interval);
}

void GPUAnimationMaterialPool::Update() {
  // Shown before counting down, so a fade that has run out gets its final ratio of 0 written
  // before CountDown() drops it.
  ShowProgress(walk_to_idle_);
  ShowProgress(idle_to_walk_);
  for (Fades* fades : {&walk_to_idle_, &idle_to_walk_, &change_to_idle_}) CountDown(*fades);
}

std::shared_ptr<Material> GPUAnimationMaterialPool::AcquireWalk2Idle() {
  return Acquire(std::fmod(Time::Now(), kWalkCycle), walk_to_idle_, walk2IdleMat, _interval);
}

std::shared_ptr<Material> GPUAnimationMaterialPool::AcquireIdle2Walk() {
  return Acquire(std::fmod(Time::Now(), kWalkCycle), idle_to_walk_, idle2WalkMat, _interval);
}

std::shared_ptr<Material> GPUAnimationMaterialPool::AcquireChange2Idle() {
  // With an interval of 0.1 a window is 1.1 s, longer than the cycle, so there are only two: 0 for
  // times below 0.55 s and 1 for the rest.
  return Acquire(std::fmod(Time::Now(), kChangeCycle), change_to_idle_, change2IdleMat,
                 _interval + kChangeCycle);
}

std::shared_ptr<Material> GPUAnimationMaterialPool::Acquire(double time, Fades& fades,
                                                            const std::shared_ptr<Material>& pattern,
                                                            float interval) const {
  // Rounds to the nearest window: at an interval of 0.1, 0.34 s falls in 3 and 0.36 s in 4. A walk
  // cycle gives 0 to 11.
  Fade& fade = fades[static_cast<int>(std::lrint(time / interval))];
  // A copy, so that its ratio touches neither the pattern nor other windows. Latecomers join the
  // fade at its present ratio.
  if (!fade.material) fade = {(pattern ? pattern : Material::Default())->Copy(), _fadeTime};
  return fade.material;
}

void GPUAnimationMaterialPool::ShowProgress(const Fades& fades) const {
  for (const auto& [window, fade] : fades) {
    fade.material->SetFloat(SkinnedMeshRenderer::kFadeRatio, Clamp01(fade.secondsLeft / _fadeTime));
  }
}

void GPUAnimationMaterialPool::CountDown(Fades& fades) {
  std::erase_if(fades, [](const auto& entry) { return entry.second.secondsLeft <= 0; });
  for (auto& [window, fade] : fades) fade.secondsLeft -= Time::Delta();
}

template <std::shared_ptr<Material> (GPUAnimationMaterialPool::*kAcquire)()>
void FadeMaterialBehaviour<kAcquire>::OnStateEnter(Animator& animator) const {
  if (auto* renderer = animator.GetObject().GetInChildren<SkinnedMeshRenderer>(Inactive::Skip)) {
    renderer->SetSharedMaterial((*GPUAnimationMaterialPool::Instance().*kAcquire)());
  }
}

// OnStateEnter() is defined only in this file, so each version that the header's classes derive
// from must be instantiated here.
template class FadeMaterialBehaviour<&GPUAnimationMaterialPool::AcquireWalk2Idle>;
template class FadeMaterialBehaviour<&GPUAnimationMaterialPool::AcquireIdle2Walk>;
template class FadeMaterialBehaviour<&GPUAnimationMaterialPool::AcquireChange2Idle>;

}  // namespace fh
