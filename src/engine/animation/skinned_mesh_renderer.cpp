/*
 * Draws a mesh with one matrix for each bone. JointMatrix and Submit both go through PoseBones,
 * which refills bones_ from the rest pose and the animator, so neither relies on the other having
 * run first. Without a skeleton the mesh is still submitted, but JointMatrix throws.
 */
#include "engine/animation/skinned_mesh_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/drawing/draw_list.h"
#include "engine/drawing/material.h"

namespace fh {

static_assert(Skeleton::kMaxBones <= DrawCall::kMaxBones);

void SkinnedMeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  FIELD(mesh);
  FIELD(skeleton);
  FIELD(reach);
}

Mat4 SkinnedMeshRenderer::JointMatrix(std::string_view bone) {
  if (!skeleton) throw std::logic_error("the renderer has no skeleton");
  const int index = skeleton->IndexOf(bone);
  PoseBones();
  // The bone's matrix moves points given at rest, so the joint's rest position goes in first; the
  // result has its origin at the posed joint.
  return glm::translate(bones_[index], skeleton->Bones()[index].joint);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (!mesh) return {};
  const Bounds& at_rest = mesh->LocalBounds();
  const float margin = skeleton ? reach : 0;
  // The margin is added before the object's matrix, so it scales with the object: with reach 1,
  // -0.5 to 0.5 becomes -1.5 to 1.5.
  return Bounds{at_rest.min - margin, at_rest.max + margin}.Transformed(GetObject().WorldMatrix());
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
  if (!mesh) return;
  if (skeleton) PoseBones();
  DrawCall call;
  call.mesh = mesh.get();
  call.material = SharedMaterial().get();
  call.model = GetObject().WorldMatrix();
  call.bones = bones_;
  list.Add(call);
}

void SkinnedMeshRenderer::PoseBones() {
  std::array<BonePose, Skeleton::kMaxBones> pose;
  std::ranges::transform(skeleton->Bones(), pose.begin(), &Skeleton::Bone::rest);
  if (const Animator* animator = GetObject().GetInParent<Animator>()) {
    // The material's ratio falls while the animator's value rises: 0.25 is passed as 0.75. At 0 or
    // below nothing is passed.
    const float ratio = SharedMaterial()->GetFloat(kFadeRatio);
    animator->Pose(*skeleton, pose, ratio > 0 ? std::optional(1 - ratio) : std::nullopt);
  }
  bones_.resize(skeleton->Bones().size());
  skeleton->Resolve(pose, bones_);
}

}  // namespace fh
