/*
 * Holds the bones of a figure and turns a pose into one matrix for each of them. A parent has to
 * be listed before its children, which lets Resolve finish in a single pass.
 */
#include "engine/animation/skeleton.h"

#include <fmt/core.h>

#include "engine/objects/fields.h"

namespace fh {

std::shared_ptr<Skeleton> Skeleton::FromDescription(const Value& description) {
  if (description.Items().size() > kMaxBones) {
    throw ValueError(fmt::format("a skeleton has at most {} bones", kMaxBones));
  }
  auto skeleton = std::make_shared<Skeleton>();
  for (const Value& bone : description.Items()) {
    bone.AllowOnly({"name", "parent", "at", "scale"});
    // The search sees just the bones added so far, so a parent that comes later is reported as
    // unknown.
    const int parent = bone["parent"].IsNull() ? -1 : skeleton->IndexOf(bone["parent"].AsString());
    const BonePose rest{.scale = ValueOr(bone["scale"], Vec3{1})};
    skeleton->bones_.push_back({bone["name"].AsString(), parent, ValueOr(bone["at"], Vec3{}), rest});
  }
  return skeleton;
}

int Skeleton::IndexOf(std::string_view name) const {
  const auto bone = std::ranges::find(bones_, name, &Bone::name);
  if (bone == bones_.end()) throw ValueError(fmt::format("there is no bone '{}'", name));
  return static_cast<int>(bone - bones_.begin());
}

void Skeleton::Resolve(std::span<const BonePose> pose, std::span<Mat4> matrices) const {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const Bone& bone = bones_[i];
    // Places the matrix so that the joint itself moves by `shift` alone, with turning and scaling
    // done around it. For a joint at height 2 and scale 2 the origin is 2 - 4 = -2, so height 2
    // stays at 2 and height 3 goes to 4.
    const Vec3 origin = bone.joint + pose[i].shift - pose[i].rotation * (pose[i].scale * bone.joint);
    const Mat4 about_joint = ComposeMatrix(origin, pose[i].rotation, pose[i].scale);
    matrices[i] = bone.parent < 0 ? about_joint : matrices[bone.parent] * about_joint;
  }
}

}  // namespace fh
