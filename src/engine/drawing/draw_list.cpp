/*
 * Files the draw calls of one view as solid, transparent or over the scene, and issues them
 * through Gpu. Begin must come first, since it sets the view that culling and distances use.
 * Renderers then add calls or fill batches, and the Draw methods follow. A batch becomes an
 * ordinary call only when drawing starts, once its triangles are complete.
 */
#include "engine/drawing/draw_list.h"

#include <algorithm>
#include <utility>

#include "engine/core/guard.h"
#include "engine/drawing/ground_shadow.h"
#include "engine/drawing/material.h"
#include "engine/drawing/shader.h"

namespace fh {
namespace {

// Drawing this many indices that are out of view costs less than another draw would.
constexpr std::uint32_t kWidestBridgedGap = 3 * 200;

}  // namespace

void DrawList::Begin(const GpuView& view) {
  view_ = view;
  eye_ = glm::inverse(view.view);
  frustum_ = Frustum::Of(view.projection * view.view);
  solid_.clear();
  transparent_.clear();
  over_scene_.clear();
  for (MaterialBatch& batch : batches_) {
    // A null material marks the batch as free, so Batch can give its mesh to another material in
    // the next view.
    batch.material = nullptr;
    batch.mesh->Edit().Clear();
  }
  shadows_.Edit().Clear();
}

void DrawList::Add(const DrawCall& call) {
  if (call.range || call.mesh->Sections().empty()) {
    File(call, call.mesh->LocalBounds());
  } else {
    AddSections(call);
  }
}

void DrawList::AddSections(const DrawCall& call) {
  // The frustum is brought into the mesh's own space, so section bounds can be tested as they are,
  // without transforming each one.
  const Frustum local_frustum = Frustum::Of(view_.projection * view_.view * call.model);
  std::optional<MeshSection> run;
  const auto file_run = [&] {
    DrawCall part = call;
    part.range = run->range;
    part.isTranslucent |= run->isTranslucent;
    File(part, run->bounds);
  };
  for (const MeshSection& section : call.mesh->Sections()) {
    // Bones can move vertices out of the section's bounds, so a mesh with bones keeps all its
    // sections.
    if (call.bones.empty() && !local_frustum.Intersects(section.bounds)) continue;
    // Joins sections into one draw across small gaps. A run of indices 0 to 299 and a section of
    // 90 that starts at 600 become one range of 690, as the gap of 300 is below the limit of 600.
    // A visible section of the other kind ends the run. This relies on sections that ascend by
    // first index.
    if (run && run->isTranslucent == section.isTranslucent &&
        section.range.first <= run->range.first + run->range.count + kWidestBridgedGap) {
      run->range.count = section.range.first + section.range.count - run->range.first;
      run->bounds.Include(section.bounds);
      continue;
    }
    if (run) file_run();
    run = section;
  }
  if (run) file_run();
}

void DrawList::File(const DrawCall& call, const Bounds& local_bounds) {
  if (local_bounds.IsEmpty()) return;
  // The call's own flag or a blending shader makes it transparent. Such a call is sorted by the
  // centre of its bounds, so a large mesh has a single place in the order.
  if (call.isTranslucent || call.material->GetShader().State().blend != Blend::Off) {
    const Vec3 center = TransformPoint(call.model, local_bounds.Center());
    transparent_.push_back({call.material->order, DistanceTo(center), call, nullptr});
  } else {
    solid_.push_back(call);
  }
}

void DrawList::AddCustom(Vec3 position, int order, std::function<void()> draw) {
  transparent_.push_back({order, DistanceTo(position), {}, std::move(draw)});
}

void DrawList::AddOverScene(Vec3 position, int order, std::function<void()> draw) {
  over_scene_.push_back({order, DistanceTo(position), {}, std::move(draw)});
}

MeshData& DrawList::Batch(const Material& material) {
  // Looks for the material's own batch, then a free one, and only then adds one. Meshes sit behind
  // unique_ptr, so they keep their address when batches_ grows.
  auto batch = std::ranges::find(batches_, &material, &MaterialBatch::material);
  if (batch == batches_.end()) batch = std::ranges::find(batches_, nullptr, &MaterialBatch::material);
  if (batch == batches_.end()) batch = batches_.insert(batch, {nullptr, std::make_unique<Mesh>()});
  batch->material = &material;
  return batch->mesh->Edit();
}

void DrawList::FileBatches() {
  for (MaterialBatch& batch : batches_) {
    if (batch.material == nullptr) continue;
    // Taking the material out keeps the next FileBatches from filing the same batch twice.
    Add({.mesh = batch.mesh.get(), .material = std::exchange(batch.material, nullptr)});
  }
}

// Depth along the view's forward axis, not the straight distance to the eye.
float DrawList::DistanceTo(Vec3 position) const { return TransformPoint(view_.view, position).z; }

void DrawList::DrawSolid() {
  FileBatches();
  for (const DrawCall& call : solid_) Gpu::Draw(call);
}

bool DrawList::MarkShadows() {
  if (shadows_.TriangleCount() == 0) return false;
  Material material("shadow_mark");
  material.SetFloat("_Reach", kShadowReach);
  Gpu::Draw({.mesh = &shadows_, .material = &material});
  return true;
}

void DrawList::DrawTransparent() {
  FileBatches();
  DrawInOrder(transparent_);
}

void DrawList::DrawOverScene() { DrawInOrder(over_scene_); }

void DrawList::DrawInOrder(std::vector<Transparent>& items) {
  // The negated distance puts far before near within an order: order 0 at 40 m, order 0 at 10 m,
  // then order 1 at 90 m. Ties stay as they were added.
  std::ranges::stable_sort(items, {},
                           [](const Transparent& item) { return std::pair(item.order, -item.distance); });
  for (const Transparent& item : items) {
    if (item.custom) {
      Guarded(nullptr, item.custom);
    } else {
      Gpu::Draw(item.call);
    }
  }
}

void DrawList::DrawAllWith(const Material& material) {
  FileBatches();
  // Takes the call by value, so the filed one keeps its own material. Custom items are left out
  // below, as they have no mesh call to repaint.
  const auto draw = [&](DrawCall call) {
    call.material = &material;
    Gpu::Draw(call);
  };
  for (const DrawCall& call : solid_) draw(call);
  for (const Transparent& item : transparent_) {
    if (!item.custom) draw(item.call);
  }
}

}  // namespace fh
