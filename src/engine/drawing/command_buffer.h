// A CommandBuffer records draws without a GL context, to be run at a stage of a camera or by an image effect.
// It keeps alive what it draws with, and uses those things as they are when it runs.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace fh {

class Material;
class Mesh;
class Renderer;
class RenderTexture;

class CommandBuffer {
 public:
  void Clear();
  bool IsEmpty() const { return commands_.empty(); }

  // The buffer draws into this, seen as the camera sees, in place of the camera's own target.
  void SetRenderTarget(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }
  void ClearRenderTarget(Color color);
  void DrawMesh(std::shared_ptr<const Mesh> mesh, const Mat4& model,
                std::shared_ptr<const Material> material);
  // Skipped if the renderer is gone or switched off by then.
  void DrawRenderer(Ref<Renderer> renderer, std::shared_ptr<const Material> material);

  // Needs a GpuPass.
  void Execute() const;

 private:
  std::shared_ptr<RenderTexture> target_;
  std::vector<std::function<void()>> commands_;
};

}  // namespace fh
