// Draws a mesh where its object is, and the shadows of the mesh's casters on the ground. Small meshes in the
// default material share one draw.
#pragma once

#include "engine/drawing/ground_shadow.h"
#include "engine/drawing/renderer.h"

namespace fh {

class Mesh;

class MeshRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;

  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
  // A copy that only this renderer uses, made at the first call.
  Mesh& OwnMesh();

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;
  void SubmitShadow(DrawList& list) override;

 private:
  std::shared_ptr<Mesh> mesh;
  bool owns_mesh_ = false;
  GroundShadow shadow_;
};

}  // namespace fh
