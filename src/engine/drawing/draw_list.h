// A DrawList gathers what renderers want drawn in one view, and draws it in the right order: solid things,
// then ground shadows, then transparent things by order and from far to near.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/drawing/gpu.h"
#include "engine/math/geometry.h"

namespace fh {

class DrawList {
 public:
  // Empties the list for a new view, keeping its memory.
  void Begin(const GpuView& view);

  const GpuView& View() const { return view_; }
  const Frustum& ViewFrustum() const { return frustum_; }
  Vec3 ViewRight() const { return eye_[0]; }
  Vec3 ViewUp() const { return eye_[1]; }

  // What a call points at must last until the list is drawn. A mesh with sections is culled by section.
  void Add(const DrawCall& call);
  // A transparent thing that draws itself through Gpu, such as a canvas in the world.
  void AddCustom(Vec3 position, int order, std::function<void()> draw);
  // The same, kept for DrawOverScene.
  void AddOverScene(Vec3 position, int order, std::function<void()> draw);
  // Triangles in world space that make one draw for each material. All who add to a batch fill the same
  // streams.
  MeshData& Batch(const Material& material);
  // The batch of ground shadows: positions, and colours whose alpha says how deep the shadow is.
  MeshData& Shadows() { return shadows_.Edit(); }

  // These draw into the current GpuPass.
  void DrawSolid();
  // Leaves them in the target's alpha, where overlaps cannot add up. False when there are none.
  bool MarkShadows();
  void DrawTransparent();
  // What AddOverScene gave, in the same order as the transparent things: the camera draws it last, after its
  // image effects and everything else that lies over the scene.
  void DrawOverScene();
  // Every mesh in one material, as for a silhouette.
  void DrawAllWith(const Material& material);

 private:
  struct Transparent {
    int order;
    float distance;
    DrawCall call;
    std::function<void()> custom;
  };
  struct MaterialBatch {
    const Material* material = nullptr;
    std::unique_ptr<Mesh> mesh;
  };

  void AddSections(const DrawCall& call);
  void File(const DrawCall& call, const Bounds& local_bounds);
  void FileBatches();
  static void DrawInOrder(std::vector<Transparent>& items);
  float DistanceTo(Vec3 position) const;

  GpuView view_;
  Mat4 eye_{1};
  Frustum frustum_;
  std::vector<DrawCall> solid_;
  std::vector<Transparent> transparent_;
  std::vector<Transparent> over_scene_;
  std::vector<MaterialBatch> batches_;
  Mesh shadows_;
};

}  // namespace fh
