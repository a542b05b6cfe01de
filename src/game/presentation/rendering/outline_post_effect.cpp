/*
 * Works in two halves: `Update` records the drawing of the target's silhouette, and
 * `OnRenderImage` executes that record, blurs the result and lays the band over the camera's
 * picture. An engaged `commandBuffer` is the signal between them: it is only filled once
 * `outlineMaterial` and `renderTexture` exist, so the render half need not test those. `OnDisable`
 * drops all three, and a later `Update` builds them again.
 */
#include "game/presentation/rendering/outline_post_effect.h"

#include "engine/core/screen.h"
#include "engine/drawing/gpu.h"
#include "engine/drawing/material.h"
#include "engine/drawing/renderer.h"
#include "engine/drawing/shader.h"
#include "engine/drawing/texture.h"

namespace fh {
namespace {

// The passes of outline.glsl.
enum Pass { kBlur, kBand, kCompose };

constexpr int kMostHalvings = 8;

}  // namespace

void OutlinePostEffectCmdBuffer::Describe(Fields& fields) {
  PostEffectBase::Describe(fields);
  FIELD(outlineShader);
  FIELD(samplerScale);
  FIELD(downSample);
  FIELD(iteration);
  FIELD(outLineColor);
  FIELD(outLineStrength);
  OPTIONAL_FIELD(targetObject);
}

void OutlinePostEffectCmdBuffer::Update() {
  if (!outlineShader) return;
  if (!outlineMaterial) outlineMaterial = std::make_shared<Material>(outlineShader);
  // Dropped before the target is tested, so that losing the target leaves no old silhouette to
  // execute.
  commandBuffer.reset();
  if (!targetObject) return;
  // A change of the screen's size or of `downSample` is picked up here.
  if (!renderTexture || renderTexture->Size() != Vec2(WorkSize())) renderTexture = TakeWorkTexture();

  commandBuffer.emplace();
  commandBuffer->SetRenderTarget(renderTexture);
  commandBuffer->ClearRenderTarget(Color::Hex(0x000000));
  for (Renderer* renderer : targetObject->GetAllInChildren<Renderer>(Inactive::Skip)) {
    commandBuffer->DrawRenderer(renderer, outlineMaterial);
  }
}

void OutlinePostEffectCmdBuffer::OnDisable() {
  renderTexture = nullptr;
  outlineMaterial = nullptr;
  commandBuffer.reset();
}

void OutlinePostEffectCmdBuffer::OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                                               RenderTexture& destination) {
  Material* material = EffectMaterial();
  if (material == nullptr || !commandBuffer) return Gpu::Blit(*source, destination);

  outlineMaterial->SetColor("_OutlineCol", outLineColor);
  commandBuffer->Execute();

  const auto band = TakeWorkTexture();
  const auto blurred = TakeWorkTexture();
  // An `iteration` of 2 gives rounds 0, 1 and 2; a negative one still gives round 0, without which
  // `blurred` would hold nothing. Later rounds blur the previous result again.
  for (int round = 0; round <= std::max(iteration, 0); ++round) {
    material->SetVector("_offsets", {0, samplerScale, 0, 0});
    Gpu::Blit(round == 0 ? *renderTexture : *blurred, *band, material, kBlur);
    material->SetVector("_offsets", {samplerScale, 0, 0, 0});
    Gpu::Blit(*band, *blurred, material, kBlur);
  }
  material->SetTexture("_BlurTex", blurred);
  // `band` was only the halfway texture of the blur, so it is free to take the result.
  Gpu::Blit(*renderTexture, *band, material, kBand);

  material->SetTexture("_BlurTex", band);
  material->SetFloat("_OutlineStrength", outLineStrength);
  Gpu::Blit(*source, destination, material, kCompose);
  material->SetTexture("_BlurTex", nullptr);
}

std::shared_ptr<RenderTexture> OutlinePostEffectCmdBuffer::TakeWorkTexture() const {
  return RenderTexture::Temporary(WorkSize().x, WorkSize().y);
}

glm::ivec2 OutlinePostEffectCmdBuffer::WorkSize() const {
  // 1920x1080 halved once is 960x540. The clamp keeps the shift from being negative, and the lower
  // bound of 1 keeps a small side from vanishing: 200 >> 8 is 0.
  return glm::max(glm::ivec2(Screen::Size()) >> std::clamp(downSample, 0, kMostHalvings), 1);
}

}  // namespace fh
