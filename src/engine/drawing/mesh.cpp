/*
 * Packs a mesh's streams one after another into a single vertex buffer, with the triangles in an
 * index buffer. Edit only marks the mesh as changed; the next Bind uploads it, so many changes
 * cost one upload. Bind also uploads again in a new GL context, where the old buffers are gone.
 */
#include "engine/drawing/mesh.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace fh {
namespace {

// In the order of the attribute locations in prelude.glsl.
template <class Data, class Visit>
void ForEachStream(Data& data, Visit visit) {
  // Positions are location 0, colours 2, tags 3 and the extras 7 to 12. A stream put in between
  // moves all later ones, and perhaps kColorLocation.
  visit(data.positions);
  visit(data.normals);
  visit(data.colors);
  visit(data.tags);
  visit(data.uv);
  visit(data.uv2);
  visit(data.uv3);
  for (auto& extra : data.extras) visit(extra);
}

constexpr GLuint kColorLocation = 2;

template <class T>
std::size_t PaddedBytes(const std::vector<T>& stream) {
  constexpr std::size_t kAlignment = sizeof(float);
  // Rounds up to a multiple of four, so that the next stream's floats are aligned: the tags of
  // three vertices are 6 bytes and take 8.
  return (stream.size() * sizeof(T) + kAlignment - 1) / kAlignment * kAlignment;
}

template <class T>
void UploadStream(const std::vector<T>& stream, GLuint location, std::size_t offset) {
  constexpr bool kIsBytes = std::is_same_v<T, VertexTags>;
  glBufferSubData(GL_ARRAY_BUFFER, offset, stream.size() * sizeof(T), stream.data());
  // The number of components: 12 / 4 = 3 for a Vec3, and 2 for the two bytes of tags. Bytes are
  // not normalised, so slot 3 reaches the shader as 3.
  glVertexAttribPointer(location, sizeof(T) / (kIsBytes ? 1 : sizeof(float)),
                        kIsBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, GL_FALSE, 0,
                        reinterpret_cast<const void*>(offset));
  glEnableVertexAttribArray(location);
}

}  // namespace

void MeshData::Clear() {
  ForEachStream(*this, [](auto& stream) { stream.clear(); });
  triangles.clear();
}

void MeshData::AddFan(std::uint32_t first, std::uint32_t count) {
  // With first 10 and count 4 this adds (10, 11, 12) and (10, 12, 13). Fewer than three vertices
  // add nothing.
  for (std::uint32_t i = 2; i < count; ++i)
    triangles.insert(triangles.end(), {first, first + i - 1, first + i});
}

MeshData& Mesh::Edit() {
  is_uploaded_ = false;
  // Worked out again when next asked for. The casters are kept.
  bounds_.reset();
  sections_.clear();
  return data_;
}

const Bounds& Mesh::LocalBounds() const {
  if (!bounds_) {
    bounds_.emplace();
    for (const Vec3 position : data_.positions) bounds_->Include(position);
  }
  return *bounds_;
}

void Mesh::Bind() const {
  if (layout_.Ensure()) is_uploaded_ = false;
  // Must be bound before Upload, because it records the attribute pointers and the index buffer.
  glBindVertexArray(layout_.Id());
  if (!is_uploaded_) Upload();
}

void Mesh::Upload() const {
  std::size_t bytes = 0;
  // Checked before any buffer is touched, since the draw would otherwise read past a short stream.
  ForEachStream(data_, [&](const auto& stream) {
    if (!stream.empty() && stream.size() != data_.positions.size()) {
      throw std::logic_error("a mesh's streams differ in length");
    }
    bytes += PaddedBytes(stream);
  });

  // A buffer that already existed means the mesh has changed since its first upload, so it is
  // treated as one that changes often.
  const GLenum usage = vertex_buffer_.Ensure() ? GL_STATIC_DRAW : GL_STREAM_DRAW;
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.Id());
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, usage);
  GLuint location = 0;
  std::size_t offset = 0;
  ForEachStream(data_, [&](const auto& stream) {
    if (stream.empty()) {
      // An earlier upload may have enabled it, with an offset that no longer holds.
      glDisableVertexAttribArray(location);
    } else {
      UploadStream(stream, location, offset);
    }
    offset += PaddedBytes(stream);
    ++location;
  });
  // What the shader reads while the colour array is off; GL's own default is black.
  glVertexAttrib4f(kColorLocation, 1, 1, 1, 1);

  index_buffer_.Ensure();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data_.triangles).size_bytes(), data_.triangles.data(),
               usage);
  is_uploaded_ = true;
}

}  // namespace fh
