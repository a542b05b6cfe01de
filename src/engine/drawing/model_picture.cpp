#include "engine/drawing/model_picture.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/drawing/draw_list.h"
#include "engine/drawing/mesh_renderer.h"
#include "engine/drawing/texture.h"

namespace fh {
namespace {

// Leaves the outermost pixels clear, so that the picture has a smooth edge when it is scaled.
constexpr float kMargin = 1.04f;

// A plain mesh is measured by its vertices, since a turned box round it is much too large.
Bounds SeenBounds(const Renderer& renderer, const Mat4& view) {
  const auto* plain = dynamic_cast<const MeshRenderer*>(&renderer);
  if (plain == nullptr || !plain->SharedMesh()) return renderer.WorldBounds().Transformed(view);
  const Mat4 model_view = view * renderer.GetObject().WorldMatrix();
  Bounds bounds;
  for (const Vec3 position : plain->SharedMesh()->Data().positions)
    bounds.Include(TransformPoint(model_view, position));
  return bounds;
}

}  // namespace

std::shared_ptr<RenderTexture> DrawModelPicture(const Object& model, const PictureView& view) {
  // The search changes nothing.
  std::vector<Renderer*> renderers = const_cast<Object&>(model).GetAllInChildren<Renderer>(Inactive::Skip);
  std::erase_if(renderers, [](const Renderer* renderer) { return !renderer->IsEnabled(); });

  RenderTexture scene(view.width, view.height, RenderTexture::Kind::Scene);
  GpuView seen{.target = &scene, .view = glm::mat4_cast(glm::conjugate(Euler(view.angles))), .isScene = true};
  Bounds bounds;
  for (const Renderer* renderer : renderers) bounds.Include(SeenBounds(*renderer, seen.view));
  if (bounds.IsEmpty()) bounds = Bounds::Around({}, Vec3{1});
  const Vec2 metres_per_pixel = Vec2(bounds.Size()) / scene.Size();
  const Vec2 half =
      scene.Size() / 2.f * std::max(metres_per_pixel.x, metres_per_pixel.y) * kMargin / view.zoom;
  const Rect shown = Rect::Between(Vec2(bounds.Center()) - half, Vec2(bounds.Center()) + half);
  seen.projection =
      glm::orthoLH_NO(shown.x, shown.Max().x, shown.y, shown.Max().y, bounds.min.z - 1, bounds.max.z + 1);

  DrawList list;
  list.Begin(seen);
  for (Renderer* renderer : renderers) renderer->Submit(list);
  const GpuPass pass(seen);
  Gpu::Clear({0, 0, 0, 0});
  list.DrawSolid();
  list.DrawTransparent();
  list.DrawOverScene();
  scene.Resolve();

  // The multisampled buffers are eight times the picture's size, and are not kept.
  auto picture = std::make_shared<RenderTexture>(view.width, view.height);
  Gpu::Blit(scene, *picture);
  return picture;
}

}  // namespace fh
