/*
 * Draws a whole frame. Draw visits the enabled cameras and sends each to its texture or to the
 * shared picture, then runs the overlay. For each camera, DrawScene gathers the visible renderers
 * into one reused DrawList and draws them; DrawCamera then adds the shadow fill, image effects,
 * command buffers and what lies over the scene. Picture owns the screen-sized target, which
 * SavePng reads back.
 */
#include "engine/drawing/frame_drawer.h"

#include <stb_image_write.h>

#include "engine/core/run_state.h"
#include "engine/core/screen.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/command_buffer.h"
#include "engine/drawing/draw_list.h"
#include "engine/drawing/lighting.h"
#include "engine/drawing/material.h"
#include "engine/drawing/renderer.h"
#include "engine/drawing/texture.h"

namespace fh {
namespace {

struct FrameState {
  Action overlay;
  bool isScreenCovered = false;
  std::unique_ptr<RenderTexture> picture;
  DrawList list;
};

RunState<FrameState> frame;

// Comparing sizes is enough: PixelRect is clipped to the target, so a viewport of equal size
// cannot be offset.
bool Covers(const Rect& viewport, const Texture& target) { return viewport.Size() == target.Size(); }

void Gather(const Camera& camera, DrawList& list) {
  // By index, so that a renderer may enable another.
  for (std::size_t i = 0; i < Renderer::All().size(); ++i) {
    Renderer& renderer = *Renderer::All()[i];
    if (!camera.Sees(renderer.GetObject().Layer())) continue;
    Guarded(&renderer, [&] {
      if (list.ViewFrustum().Intersects(renderer.WorldBounds())) renderer.Submit(list);
      // Outside the bounds test, because a shadow can be in view while its caster is not.
      // BlobShadow, for one, tests its own bounds.
      renderer.SubmitShadow(list);
    });
  }
}

void DrawSkyGradient(const Light& light) {
  // Without a horizon, the flat colour from the clear stays as the sky.
  if (!light.horizon) return;
  Material sky("sky");
  sky.SetColor("_Top", light.sky);
  sky.SetColor("_Bottom", *light.horizon);
  Gpu::DrawCover(sky);
}

void RunCommandBuffers(const Camera& camera, CameraStage stage) {
  for (const auto& buffer : camera.CommandBuffers(stage)) Guarded(&camera, [&] { buffer->Execute(); });
}

void RunImageEffects(const Camera& camera, RenderTexture& target) {
  for (const auto& component : camera.GetObject().Components()) {
    auto* effect = dynamic_cast<ImageEffect*>(component.get());
    if (effect == nullptr || !component->IsActiveAndEnabled()) continue;
    // The effect reads a copy, since GL cannot reliably sample a texture while drawing into it.
    // The copy is made anew for each effect, so each one builds on the result of the one before.
    const auto source = RenderTexture::Temporary(target.Width(), target.Height());
    Gpu::Blit(target, *source);
    Guarded(component.get(), [&] { effect->OnRenderImage(source, target); });
  }
}

// Leaves the resolved picture in the target, and says whether its alpha holds shadows.
bool DrawScene(const Camera& camera, GpuView view) {
  view.isScene = true;
  DrawList& list = frame->list;
  list.Begin(view);
  Gather(camera, list);

  const GpuPass pass(view);
  // A GL clear ignores the viewport, so without the scissor a camera on part of the target would
  // wipe what others drew beside it.
  if (!Covers(view.viewport, *view.target)) Gpu::SetScissor(view.viewport);
  Gpu::Clear(Lighting::Current().sky);
  list.DrawSolid();
  DrawSkyGradient(Lighting::Current());
  const bool has_shadows = list.MarkShadows();
  list.DrawTransparent();
  RunCommandBuffers(camera, CameraStage::AfterTransparent);
  view.target->Resolve();
  return has_shadows;
}

void DrawCamera(const Camera& camera, RenderTexture& target) {
  const GpuView view{&target, camera.PixelRect(), camera.ViewMatrix(), camera.ProjectionMatrix()};
  // A rect that lies wholly off the target leaves nothing to draw.
  if (view.viewport.IsEmpty()) return;
  const bool has_shadows = DrawScene(camera, view);
  // The scene's pass ended when DrawScene returned, so this one works on the resolved picture.
  // DrawScene marked only its own copy of the view as a scene.
  const GpuPass pass(view);
  // Comes before the image effects, so that they work on a picture that already has its shadows.
  if (has_shadows) Gpu::DrawCover(Material("shadow_fill"));
  RunImageEffects(camera, target);
  RunCommandBuffers(camera, CameraStage::AfterImageEffects);
  // The list still holds this camera's items; the next camera's Begin empties it.
  frame->list.DrawOverScene();
}

}  // namespace

void FrameDrawer::SetOverlay(Action overlay) { frame->overlay = std::move(overlay); }

void FrameDrawer::SetScreenCovered(bool is_covered) { frame->isScreenCovered = is_covered; }

DrawStats FrameDrawer::Draw() {
  // Drops what was counted before this frame, so the result covers this call alone.
  Gpu::TakeStats();
  RenderTexture& picture = Picture();
  const GpuPass pass(GpuView::Pixels(picture));
  const Camera* main = Camera::Main();
  // A main camera that fills the picture clears it in DrawScene. In the other cases, pixels that
  // no camera reaches would keep the last frame.
  if (main == nullptr || !Covers(main->PixelRect(), picture) || frame->isScreenCovered) {
    Gpu::Clear(Lighting::Current().sky);
  }
  // Those with a texture come first, since the others may show it.
  std::vector<Camera*> cameras = Camera::All();
  // Cameras with a texture still draw while the screen is covered, since the overlay may show
  // their pictures.
  if (frame->isScreenCovered)
    std::erase_if(cameras, [](const Camera* camera) { return !camera->targetTexture; });
  // Stable, so that within both groups the cameras keep the order in which they were enabled.
  std::ranges::stable_partition(cameras,
                                [](const Camera* camera) { return camera->targetTexture != nullptr; });
  for (const Camera* camera : cameras) {
    Guarded(camera, [&] { DrawCamera(*camera, camera->targetTexture ? *camera->targetTexture : picture); });
  }
  if (frame->overlay) Guarded(nullptr, frame->overlay);
  return Gpu::TakeStats();
}

RenderTexture& FrameDrawer::Picture() {
  // A change of screen size replaces the picture and its contents, so a reference from an earlier
  // call must not be kept across a resize.
  if (!frame->picture || frame->picture->Size() != Screen::Size()) {
    frame->picture =
        std::make_unique<RenderTexture>(Screen::Width(), Screen::Height(), RenderTexture::Kind::Scene);
  }
  return *frame->picture;
}

void FrameDrawer::SavePng(const std::string& path) {
  constexpr int kChannels = 4;
  const RenderTexture& picture = Picture();
  std::vector<std::uint8_t> pixels = picture.ReadPixels();
  // Alpha may hold shadow marks and not opacity, so every fourth byte, at 3, 7, 11 and on, is made
  // opaque for the file.
  for (std::size_t alpha = kChannels - 1; alpha < pixels.size(); alpha += kChannels) pixels[alpha] = 255;
  if (stbi_write_png(path.c_str(), picture.Width(), picture.Height(), kChannels, pixels.data(), 0) == 0) {
    throw std::runtime_error(path + " cannot be written");
  }
}

}  // namespace fh
