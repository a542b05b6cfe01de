/*
 * Records each draw as a closure and replays them in order in Execute. Mesh draws hold shared
 * pointers, while a renderer is held by a Ref that is tested when the command runs.
 */
#include "engine/drawing/command_buffer.h"

#include "engine/drawing/draw_list.h"
#include "engine/drawing/gpu.h"
#include "engine/drawing/renderer.h"
#include "engine/drawing/texture.h"

namespace fh {

void CommandBuffer::Clear() {
  target_ = nullptr;
  commands_.clear();
}

void CommandBuffer::ClearRenderTarget(Color color) {
  commands_.emplace_back([color] { Gpu::Clear(color); });
}

void CommandBuffer::DrawMesh(std::shared_ptr<const Mesh> mesh, const Mat4& model,
                             std::shared_ptr<const Material> material) {
  commands_.emplace_back(
      [=] { Gpu::Draw({.mesh = mesh.get(), .material = material.get(), .model = model}); });
}

void CommandBuffer::DrawRenderer(Ref<Renderer> renderer, std::shared_ptr<const Material> material) {
  commands_.emplace_back([=] {
    if (!renderer || !renderer->IsActiveAndEnabled()) return;
    // The list is begun with the view of the pass that is current at replay, so one recorded
    // command suits whichever camera runs it.
    DrawList list;
    list.Begin(GpuPass::Current());
    renderer->Submit(list);
    list.DrawAllWith(*material);
  });
}

void CommandBuffer::Execute() const {
  // Declared out here so that the pass on the buffer's own target lasts until the commands have
  // run.
  std::optional<GpuPass> own_pass;
  if (target_) {
    GpuView view = GpuPass::Current();
    // Keeps the view on the same part of the target: 540 by 960 pixels become 270 by 480 on a
    // target of half the size.
    const Vec2 scale = target_->Size() / view.target->Size();
    view.viewport = Rect::Between(view.viewport.Min() * scale, view.viewport.Max() * scale);
    view.target = target_.get();
    view.isScene = false;
    own_pass.emplace(view);
  }
  for (const auto& command : commands_) command();
}

}  // namespace fh
