/*
 * Hands a mesh to the DrawList in one of two ways: its vertices are moved to world space and
 * copied into a batch, or it becomes a draw of its own that carries the model matrix. A renderer
 * without a mesh submits nothing and has empty bounds.
 */
#include "engine/drawing/mesh_renderer.h"

#include "engine/drawing/draw_list.h"
#include "engine/drawing/material.h"
#include "engine/drawing/mesh.h"

namespace fh {
namespace {

// Moving this many vertices costs less than a draw of their own.
constexpr std::size_t kMostBatchedVertices = 300;

// The batch keeps its vertex data in parallel arrays, so a mesh without normals or colours would
// shift those of the meshes after it. A mirroring matrix has a negative determinant and would
// reverse the winding of the moved triangles.
bool CanBatch(const Mesh& mesh, const Mat4& model) {
  const MeshData& data = mesh.Data();
  return data.positions.size() <= kMostBatchedVertices && !data.normals.empty() && !data.colors.empty() &&
         mesh.Sections().empty() && glm::determinant(glm::mat3(model)) > 0;
}

void AppendMoved(MeshData& batch, const MeshData& data, const Mat4& model) {
  // Read before anything is appended: with 8 vertices in the batch, the mesh's index 2 becomes 10.
  const std::uint32_t first = batch.VertexCount();
  const glm::mat3 axes(model);
  for (const Vec3 position : data.positions) batch.positions.push_back(TransformPoint(model, position));
  for (const Vec3 normal : data.normals) batch.normals.push_back(axes * normal);
  batch.colors.insert(batch.colors.end(), data.colors.begin(), data.colors.end());
  for (const std::uint32_t index : data.triangles) batch.triangles.push_back(first + index);
}

}  // namespace

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  FIELD(mesh);
}

Mesh& MeshRenderer::OwnMesh() {
  if (!std::exchange(owns_mesh_, true))
    mesh = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
  return *mesh;
}

Bounds MeshRenderer::WorldBounds() const {
  return mesh ? mesh->LocalBounds().Transformed(GetObject().WorldMatrix()) : Bounds{};
}

void MeshRenderer::Submit(DrawList& list) {
  if (!mesh) return;
  const Mat4& model = GetObject().WorldMatrix();
  if (SharedMaterial() == Material::Default() && CanBatch(*mesh, model)) {
    AppendMoved(list.Batch(*SharedMaterial()), mesh->Data(), model);
  } else {
    list.Add({.mesh = mesh.get(), .material = SharedMaterial().get(), .model = model});
  }
}

void MeshRenderer::SubmitShadow(DrawList& list) {
  if (mesh && !mesh->Casters().empty()) shadow_.Submit(mesh->Casters(), GetObject().WorldMatrix(), list);
}

}  // namespace fh
