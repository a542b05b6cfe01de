/*
 * Sorts a transparent mesh's triangles when the component is created, then swaps in one of the
 * stored orders as the camera moves round the object. Update() compares the camera's side with the
 * last order chosen and rewrites the mesh only on a change; OnDisable() puts the original order
 * back.
 */
#include "game/presentation/rendering/alpha_baked_order.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/mesh.h"
#include "engine/drawing/mesh_renderer.h"

namespace fh {
namespace {

struct IndiceData {
  std::uint32_t a, b, c;
  float score;
};

std::vector<IndiceData> HighestFirst(const MeshData& mesh, const Mat4& to_world, Vec3 axis) {
  const auto along = [&](std::uint32_t vertex) {
    return glm::dot(TransformPoint(to_world, mesh.positions[vertex]), axis);
  };
  std::vector<IndiceData> triangles;
  for (auto corner = mesh.triangles.begin(); corner != mesh.triangles.end(); corner += 3) {
    // The sum of the corners' projections is three times that of the triangle's centre, so it
    // sorts the same without a division: corners at 1, 2 and 6 score 9.
    triangles.push_back(
        {corner[0], corner[1], corner[2], along(corner[0]) + along(corner[1]) + along(corner[2])});
  }
  std::ranges::stable_sort(triangles, std::greater(), &IndiceData::score);
  return triangles;
}

std::vector<std::uint32_t> IndicesOf(const std::vector<IndiceData>& triangles) {
  std::vector<std::uint32_t> indices;
  for (const IndiceData& triangle : triangles)
    indices.insert(indices.end(), {triangle.a, triangle.b, triangle.c});
  return indices;
}

}  // namespace

void AlphaBakedOrder::OnCreate() {
  centerPt = GetObject().Child(0).LocalPosition();
  renderer_ = GetObject().Require<MeshRenderer>();
  const MeshData& mesh = renderer_->OwnMesh().Data();
  // A copy, since ShowTriangles() overwrites the mesh's own list.
  originIndices = mesh.triangles;
  const auto bake = [&](Vec3 axis, Direction descending, Direction ascending) {
    // Uses the world matrix as it is at creation. Moving the object later shifts all scores alike
    // and keeps the order, but the orders count on its not being turned.
    std::vector<IndiceData> triangles = HighestFirst(mesh, GetObject().WorldMatrix(), axis);
    indicesDir[descending] = IndicesOf(triangles);
    // Lowest first is the same list backwards, so two sorts serve four directions.
    std::ranges::reverse(triangles);
    indicesDir[ascending] = IndicesOf(triangles);
  };
  bake(kRight, kHighX, kLowX);
  bake(kForward, kHighZ, kLowZ);
}

void AlphaBakedOrder::Update() {
  const Camera* camera = Camera::Main();
  if (camera == nullptr || !renderer_) return;
  const Direction index = DirectionFor(camera->GetObject().Position());
  if (index == lastIndex) return;
  ShowTriangles(indicesDir[index]);
  lastIndex = index;
  Log::Debug("{}", static_cast<int>(index));
}

void AlphaBakedOrder::OnDisable() {
  if (renderer_) ShowTriangles(originIndices);
  // DirectionFor() never gives kNone, so the first choice made after enabling again is sure to be
  // shown.
  lastIndex = kNone;
}

AlphaBakedOrder::Direction AlphaBakedOrder::DirectionFor(Vec3 viewer) const {
  const Vec3 towards = Normalized(viewer - GetObject().ToWorld(centerPt));
  const float up = glm::dot(towards, GetObject().Up());
  const float right = glm::dot(towards, GetObject().Right());
  // A viewer 5 along the object's right and 2 along its up gives right 0.93 and up 0.37, so x
  // decides. He stands on the high side, so the low x triangles are the far ones and come first.
  if (std::abs(up) < std::abs(right)) return right > 0 ? kLowX : kHighX;
  return up > 0 ? kHighZ : kLowZ;
}

// Whatever the material, the reordered mesh is drawn as one transparent run.
void AlphaBakedOrder::ShowTriangles(const Indices& indices) {
  Mesh& mesh = renderer_->OwnMesh();
  mesh.Edit().triangles = indices;
  const IndexRange all{0, static_cast<std::uint32_t>(indices.size())};
  mesh.SetSections({{.range = all, .bounds = mesh.LocalBounds(), .isTranslucent = true}});
}

}  // namespace fh
