// A GpuObject owns one OpenGL name. It is empty without a context and once its context has gone, which is how
// meshes, textures and shaders know to upload themselves. A copy starts empty.
#pragma once

namespace fh {

class GpuObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

  explicit GpuObject(Kind kind) : kind_(kind) {}
  GpuObject(const GpuObject& other) : kind_(other.kind_) {}
  GpuObject& operator=(const GpuObject&) = delete;
  ~GpuObject();

  // Makes the object if it is empty, and says whether it did. Needs a context.
  bool Ensure();
  unsigned Id() const { return id_; }

  // For the window.
  static void BeginContext();
  static void EndContext();
  static bool HasContext();

 private:
  Kind kind_;
  unsigned id_ = 0;
  int context_ = 0;
};

}  // namespace fh
