// Drawing at once, for code that runs while a frame is being drawn: overlays, image effects and custom draws.
// All of it needs a GL context.
#pragma once

#include <optional>
#include <span>

#include "engine/drawing/mesh.h"
#include "engine/math/math.h"

namespace fh {

class Material;
class RenderTexture;
class Texture;

struct DrawCall {
  static constexpr int kMaxBones = 32;

  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Mat4 model{1};
  // Each takes its vertices from where the mesh has them to where they now are, before `model`.
  std::span<const Mat4> bones;
  // All triangles when empty.
  std::optional<IndexRange> range;
  // Stands in for the material's "_MainTex".
  const Texture* texture = nullptr;
  int pass = 0;
  // Blends by alpha even if the shader is an opaque one.
  bool isTranslucent = false;
};

struct DrawStats {
  int draws = 0;
  int triangles = 0;
};

// Where draws go and how they are seen.
struct GpuView {
  RenderTexture* target = nullptr;
  // In pixels; the whole target when empty.
  Rect viewport;
  Mat4 view{1};
  Mat4 projection{1};
  // Draws go to the multisampled buffers of a Scene target, which have depth, and not to its picture.
  bool isScene = false;

  // Positions are pixels of the target, from the bottom left; z is ignored.
  static GpuView Pixels(RenderTexture& target);
};

// Draws go to its view while it is the newest one alive.
class GpuPass {
 public:
  explicit GpuPass(const GpuView& view);
  GpuPass(const GpuPass&) = delete;
  GpuPass& operator=(const GpuPass&) = delete;
  ~GpuPass();

  static const GpuView& Current();
  // After something else has changed GL's framebuffer.
  static void Restore();

 private:
  friend class Gpu;

  void Apply() const;

  GpuView view_;
  std::optional<Rect> scissor_;
  GpuPass* outer_;
};

class Gpu {
 public:
  static bool IsAvailable() { return GpuObject::HasContext(); }

  // These need a GpuPass.
  static void Draw(const DrawCall& call);
  // Covers the viewport. The shader gets clip-space positions, and aUv from 0 to 1.
  static void DrawCover(const Material& material, const Texture* texture = nullptr, int pass = 0);
  // All of the target that the scissor leaves, with its depth.
  static void Clear(Color color);
  // In pixels of the target, until the pass ends.
  static void SetScissor(std::optional<Rect> pixels);

  // Covers `to` through a pass of the material, with `from` as "_MainTex"; without a material, copies.
  static void Blit(const Texture& from, RenderTexture& to, const Material* material = nullptr, int pass = 0);

  // Waits until all that was asked for is drawn.
  static void Finish();
  // What was drawn since the last call.
  static DrawStats TakeStats();

 private:
  friend class GpuPass;

  static void ApplyScissor(const std::optional<Rect>& pixels);
};

}  // namespace fh
