// A Mesh is triangles in memory. It needs no GL context, and uploads itself when it is first drawn after a
// change. Front faces wind clockwise.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/drawing/gpu_object.h"
#include "engine/math/geometry.h"

namespace fh {

class Value;

struct VertexTags {
  // The matrix that moves the vertex, in a draw that has bones.
  std::uint8_t bone = 0;
  // From 1: the entry of the material's palette that multiplies its colour. 0 is none.
  std::uint8_t slot = 0;
};

// A stream is either empty or as long as `positions`. Beside each is its name in a shader.
struct MeshData {
  std::vector<Vec3> positions;              // aPosition
  std::vector<Vec3> normals;                // aNormal; a zero normal takes no light and shows its own colour
  std::vector<Color> colors;                // aColor; white when empty
  std::vector<VertexTags> tags;             // aTags
  std::vector<Vec2> uv, uv2, uv3;           // aUv, aUv2, aUv3
  std::array<std::vector<Vec4>, 6> extras;  // aExtra0 to aExtra5
  std::vector<std::uint32_t> triangles;     // Three vertex indices each.

  std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(positions.size()); }
  // Keeps the memory, for a mesh that is filled anew every frame.
  void Clear();
  // Triangles from `first` to each pair of neighbours among the `count` vertices that begin with it.
  void AddFan(std::uint32_t first, std::uint32_t count);
};

// A run of MeshData::triangles, counted in indices.
struct IndexRange {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

// A run of triangles that lie close together, so that it can be left out when it is out of view.
struct MeshSection {
  IndexRange range;
  Bounds bounds;
  bool isTranslucent = false;
};

// A convex lump of a mesh that throws a shadow, given by points on it, and the height the shadow falls on.
struct ShadowCaster {
  std::vector<Vec3> points;
  float ground = 0;
};

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(MeshData data) : data_(std::move(data)) {}
  // Merges a description, a tree of shapes and groups, into one mesh; docs/content.md lists the shapes and
  // their keys. The same description always gives the same mesh. Throws a ValueError that names the shape at
  // fault. It is built in engine/meshes/mesh_builder.cpp.
  static std::shared_ptr<Mesh> FromDescription(const Value& description);

  const MeshData& Data() const { return data_; }
  // Marks the mesh as changed, so ask again for each round of changes. The sections are dropped.
  MeshData& Edit();
  const Bounds& LocalBounds() const;
  int TriangleCount() const { return static_cast<int>(data_.triangles.size() / 3); }

  // None, or else they cover all triangles in order.
  std::span<const MeshSection> Sections() const { return sections_; }
  void SetSections(std::vector<MeshSection> sections) { sections_ = std::move(sections); }

  std::span<const ShadowCaster> Casters() const { return casters_; }
  void SetCasters(std::vector<ShadowCaster> casters) { casters_ = std::move(casters); }

  // For Gpu.
  void Bind() const;

 private:
  void Upload() const;

  MeshData data_;
  std::vector<MeshSection> sections_;
  std::vector<ShadowCaster> casters_;
  mutable std::optional<Bounds> bounds_;
  mutable bool is_uploaded_ = false;
  mutable GpuObject layout_{GpuObject::Kind::VertexArray};
  mutable GpuObject vertex_buffer_{GpuObject::Kind::Buffer};
  mutable GpuObject index_buffer_{GpuObject::Kind::Buffer};
};

}  // namespace fh
