// Draws a glowing band round one object, on the camera that carries this: the object's silhouette, blurred,
// less the silhouette itself. Without a target or a shader the picture passes through unchanged.
//
//   { "OutlinePostEffectCmdBuffer", shader = "outline", outlineShader = "silhouette", targetObject = "Gate" }
#pragma once

#include <optional>

#include "engine/drawing/command_buffer.h"
#include "game/presentation/rendering/post_effect_base.h"

namespace fh {

class OutlinePostEffectCmdBuffer final : public PostEffectBase {
 public:
  void Describe(Fields& fields) override;
  void Update() override;
  void OnDisable() override;
  void OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) override;

  std::shared_ptr<Shader> outlineShader;
  // How many pixels of the work textures lie between the samples of the blur.
  float samplerScale = 1;
  // The work textures are the screen's size, halved this many times.
  int downSample = 1;
  // The blur runs once more than this.
  int iteration = 2;
  Color outLineColor{0, 1, 0, 1};
  float outLineStrength = 3;
  Ref<Object> targetObject;

 private:
  std::shared_ptr<RenderTexture> TakeWorkTexture() const;
  glm::ivec2 WorkSize() const;

  std::shared_ptr<RenderTexture> renderTexture;
  std::optional<CommandBuffer> commandBuffer;
  std::shared_ptr<Material> outlineMaterial;
};

}  // namespace fh
