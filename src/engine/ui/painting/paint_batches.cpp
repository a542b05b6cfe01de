/*
 * Sorts painted areas into batches by searching from the last batch back to the first for one of
 * the same kind and texture. The search ends at a batch that holds something overlapping the new
 * area, since joining an earlier one would put the new thing underneath.
 */
#include "engine/ui/painting/paint_batches.h"

#include "engine/drawing/gpu.h"

namespace fh {

MeshData& PaintBatches::For(PaintKind kind, const Texture* texture, const Rect& area) {
  Batch& batch = Choose(kind, texture, area);
  batch.areas.push_back(area);
  return batch.mesh.Edit();
}

PaintBatches::Batch& PaintBatches::Choose(PaintKind kind, const Texture* texture, const Rect& area) {
  const auto overlaps = [&](const Rect& other) { return !area.Intersection(other).IsEmpty(); };
  Batch* earliest = nullptr;
  for (int i = count_ - 1; i >= 0; --i) {
    Batch& batch = batches_[i];
    // Tested before the overlap: a matching batch may itself overlap, because its new triangles
    // come after the ones it has.
    if (batch.kind == kind && batch.texture == texture) earliest = &batch;
    if (std::ranges::any_of(batch.areas, overlaps)) break;
  }
  if (earliest != nullptr) return *earliest;

  // Batches past the count are left from before Clear, and are emptied and used again.
  if (count_ == std::ssize(batches_)) batches_.emplace_back();
  Batch& fresh = batches_[count_++];
  fresh.kind = kind;
  fresh.texture = texture;
  fresh.areas.clear();
  fresh.mesh.Edit().Clear();
  return fresh;
}

void PaintBatches::Draw(const Material& material, const Mat4& model) const {
  for (int i = 0; i < count_; ++i) {
    const Batch& batch = batches_[i];
    if (batch.mesh.TriangleCount() == 0) continue;
    Gpu::Draw({.mesh = &batch.mesh,
               .material = &material,
               .model = model,
               .texture = batch.texture,
               .pass = static_cast<int>(batch.kind)});
  }
}

}  // namespace fh
