// The triangles of an interface, sorted into few draws. A thing joins an earlier batch of its kind whenever
// it overlaps nothing that is drawn in between, so the picture is the same as if all were drawn in order.
#pragma once

#include <deque>
#include <vector>

#include "engine/drawing/mesh.h"

namespace fh {

class Material;
class Texture;

// The passes of the shader "ui".
enum class PaintKind { Flat, Box, Letter, Picture };

class PaintBatches {
 public:
  // Keeps the memory.
  void Clear() { count_ = 0; }
  // Where to add triangles that lie within `area`.
  MeshData& For(PaintKind kind, const Texture* texture, const Rect& area);

  int Count() const { return count_; }
  const MeshData& Triangles(int batch) const { return batches_[batch].mesh.Data(); }
  // Needs a GpuPass.
  void Draw(const Material& material, const Mat4& model) const;

 private:
  struct Batch {
    PaintKind kind;
    const Texture* texture;
    std::vector<Rect> areas;
    Mesh mesh;
  };

  Batch& Choose(PaintKind kind, const Texture* texture, const Rect& area);

  std::deque<Batch> batches_;
  int count_ = 0;
};

}  // namespace fh
