// A Skeleton is a tree of bones. At rest none is turned, and `at` is its joint in the figure's space. A
// bone's number, as a mesh's vertices carry it, is its place in the list counted from 0; parents come first.
//
//   { { name = "hips", at = { 0, 0.8, 0 } }, { name = "cup", parent = "hips", at = ..., scale = 0 } }
//
// `scale` is the size a bone has in a clip that does not scale it: 0 hides what only some clips bring out.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace fh {

class Value;

// How a bone differs from rest, in its parent's space.
struct BonePose {
  Vec3 shift{};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
};

class Skeleton {
 public:
  struct Bone {
    std::string name;
    int parent = -1;
    Vec3 joint{};
    BonePose rest;
  };

  static constexpr int kMaxBones = 32;

  static std::shared_ptr<Skeleton> FromDescription(const Value& description);

  std::span<const Bone> Bones() const { return bones_; }
  // Throws ValueError when there is none.
  int IndexOf(std::string_view name) const;
  // For each bone, what takes a point of the figure at rest to where the pose has it.
  void Resolve(std::span<const BonePose> pose, std::span<Mat4> matrices) const;

 private:
  std::vector<Bone> bones_;
};

}  // namespace fh
