// Draws a mesh whose vertices follow the bones of a skeleton, in one draw, as the nearest Animator at or
// above its object poses them. A material that has a "_FadeRatio", falling from 1 to 0, leads the animator's
// fades.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/drawing/renderer.h"

namespace fh {

class Mesh;
class Skeleton;

class SkinnedMeshRenderer final : public Renderer {
 public:
  static constexpr std::string_view kFadeRatio = "_FadeRatio";

  void Describe(Fields& fields) override;

  // The bone's joint as it now stands, relative to the renderer's object. Throws when there is no such bone.
  Mat4 JointMatrix(std::string_view bone);

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  void PoseBones();

  std::shared_ptr<Mesh> mesh;
  // Without one, the mesh is drawn as it is.
  std::shared_ptr<const Skeleton> skeleton;
  // How far outside the mesh at rest a pose can reach, in metres.
  float reach = 1;
  std::vector<Mat4> bones_;
};

}  // namespace fh
