/*
 * Turns each DrawCall into GL state, a shader program and one indexed draw, aimed by the newest
 * GpuPass. Passes nest like the scopes that hold them: each remembers the one it replaced and puts
 * back that one's framebuffer, viewport and scissor when it ends, so they must end in reverse
 * order. Blending, depth and culling are set anew for each draw, so that no draw inherits them
 * from the one before. The counts gather in one shared place until they are taken.
 */
#include "engine/drawing/gpu.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/drawing/material.h"
#include "engine/drawing/shader.h"
#include "engine/drawing/shader_program.h"
#include "engine/drawing/texture.h"

namespace fh {
namespace {

GpuPass* current_pass = nullptr;
DrawStats stats;

GpuPass& RequirePass() {
  if (current_pass == nullptr) throw std::logic_error("drawing outside a pass");
  return *current_pass;
}

void Enable(GLenum feature, bool is_on) { is_on ? glEnable(feature) : glDisable(feature); }

// The equation is set along with the factors, or GL_MIN would stay on after a LeastAlpha draw.
void ApplyBlend(Blend blend) {
  Enable(GL_BLEND, blend != Blend::Off);
  glBlendEquationSeparate(GL_FUNC_ADD, blend == Blend::LeastAlpha ? GL_MIN : GL_FUNC_ADD);
  switch (blend) {
    case Blend::Off: break;
    case Blend::Alpha:
      // Alpha has factors of its own so that coverage adds up: 0.5 over 0.5 leaves 0.75, where
      // GL_SRC_ALPHA would leave 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Add: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    // GL_MIN ignores the factors, so these serve the colour alone, which stays as it was. Alpha
    // 0.3 over 0.7 leaves 0.3.
    case Blend::LeastAlpha: glBlendFunc(GL_ZERO, GL_ONE); break;
    // The alpha already in the target decides how much of its colour stays: at 0.25 the result is
    // a quarter old and three quarters new. The new alpha then replaces it.
    case Blend::FillAlpha: glBlendFuncSeparate(GL_ONE_MINUS_DST_ALPHA, GL_DST_ALPHA, GL_ONE, GL_ZERO); break;
  }
}

void ApplyState(const DrawCall& call) {
  DrawState state = call.material->GetShader().State();
  // An opaque shader drawn as translucent must also stop writing depth, or it would hide what is
  // drawn behind it later. A shader without a depth test stays without one.
  if (call.isTranslucent && state.blend == Blend::Off) {
    state.blend = Blend::Alpha;
    if (state.depth == Depth::Write) state.depth = Depth::Test;
  }
  ApplyBlend(state.blend);
  Enable(GL_DEPTH_TEST, state.depth != Depth::Off);
  glDepthMask(state.depth == Depth::Write);
  Enable(GL_CULL_FACE, state.cull == Cull::Back);
  // A mirroring matrix, such as a scale of (-1, 1, 1), turns clockwise triangles anticlockwise,
  // and culling would then remove the wrong side.
  const bool is_mirrored = glm::determinant(glm::mat3(call.model)) < 0;
  glFrontFace(is_mirrored ? GL_CCW : GL_CW);
}

// One triangle, larger than the viewport.
const Mesh& CoverMesh() {
  // The uv is (position + 1) / 2, so it runs from 0 to 1 across the visible part and reaches 2
  // only outside it.
  static const Mesh cover(MeshData{.positions = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}},
                                   .uv = {{0, 0}, {0, 2}, {2, 0}},
                                   .triangles = {0, 1, 2}});
  return cover;
}

void SetPixelRect(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& rect) {
  // Both edges are rounded, not the size, so that neighbours meet: 10.4 to 20.6 becomes 10 to 21,
  // and a rectangle from 20.6 begins at 21. GL rejects a negative size, hence the floor of 0.
  const glm::ivec2 min = glm::round(rect.Min());
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(rect.Max())) - min, 0);
  set(min.x, min.y, size.x, size.y);
}

}  // namespace

GpuView GpuView::Pixels(RenderTexture& target) {
  // On a target 200 wide, x = 0 lands at -1, 100 at 0 and 200 at 1.
  const Vec2 scale = 2.f / target.Size();
  return {.target = &target, .projection = ComposeMatrix({-1, -1, 0}, kNoRotation, {scale, 0})};
}

GpuPass::GpuPass(const GpuView& view) : view_(view), outer_(current_pass) {
  if (view_.viewport.IsEmpty()) view_.viewport = Rect::Between({}, view_.target->Size());
  Apply();
  // Comes last because the destructor does not run if Apply throws, and the outer pass must then
  // still be the current one.
  current_pass = this;
}

GpuPass::~GpuPass() {
  current_pass = outer_;
  // Needed when no outer pass is left to set its own scissor.
  glDisable(GL_SCISSOR_TEST);
  Restore();
}

const GpuView& GpuPass::Current() { return RequirePass().view_; }

void GpuPass::Restore() {
  if (current_pass != nullptr) current_pass->Apply();
}

void GpuPass::Apply() const {
  const RenderTexture& target = *view_.target;
  const unsigned framebuffer = view_.isScene ? target.SceneFramebuffer() : target.FlatFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glDisable(GL_DITHER);
  SetPixelRect(glViewport, view_.viewport);
  Gpu::ApplyScissor(scissor_);
}

void Gpu::Draw(const DrawCall& call) {
  const MeshData& data = call.mesh->Data();
  const IndexRange range =
      call.range.value_or(IndexRange{0, static_cast<std::uint32_t>(data.triangles.size())});
  // Also keeps out a mesh without vertices, for which VertexCount() - 1 would wrap round.
  if (range.count == 0) return;
  const GpuView& view = GpuPass::Current();
  const ShaderProgram* program =
      call.material->GetShader().Program({call.pass, !call.bones.empty(), !call.material->palette.empty()});
  if (program == nullptr) return;
  ApplyState(call);
  program->Use(call, view);
  call.mesh->Bind();
  // The offset is in bytes: a range that starts at index 6 starts at byte 24.
  glDrawRangeElements(GL_TRIANGLES, 0, data.VertexCount() - 1, range.count, GL_UNSIGNED_INT,
                      reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t)));
  ++stats.draws;
  stats.triangles += range.count / 3;
}

void Gpu::DrawCover(const Material& material, const Texture* texture, int pass) {
  Draw({.mesh = &CoverMesh(), .material = &material, .texture = texture, .pass = pass});
}

void Gpu::Clear(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  // glClear obeys the depth mask, which the last draw may have left off.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The pass keeps the rectangle, so that it comes back after an inner pass has ended.
void Gpu::SetScissor(std::optional<Rect> pixels) { ApplyScissor(RequirePass().scissor_ = pixels); }

void Gpu::ApplyScissor(const std::optional<Rect>& pixels) {
  Enable(GL_SCISSOR_TEST, pixels.has_value());
  if (pixels) SetPixelRect(glScissor, *pixels);
}

void Gpu::Blit(const Texture& from, RenderTexture& to, const Material* material, int pass) {
  const GpuPass into(GpuView::Pixels(to));
  DrawCover(material != nullptr ? *material : Material("copy"), &from, pass);
}

void Gpu::Finish() { glFinish(); }

DrawStats Gpu::TakeStats() { return std::exchange(stats, {}); }

}  // namespace fh
