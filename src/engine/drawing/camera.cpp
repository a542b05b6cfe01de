/*
 * Keeps the enabled cameras in a list for the run and converts between world, viewport and screen
 * points. PixelRect says which pixels a camera covers, and HalfExtent turns their aspect into half
 * the visible width and height at a distance. The projection and the conversions rest on these
 * two, so that a drawn point and a picked one agree.
 */
#include "engine/drawing/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/run_state.h"
#include "engine/core/screen.h"
#include "engine/drawing/texture.h"

namespace fh {
namespace {

RunState<std::vector<Camera*>> cameras;

}  // namespace

Camera* Camera::Main() {
  const auto main =
      std::ranges::find_if(*cameras, [](const Camera* camera) { return !camera->targetTexture; });
  return main != cameras->end() ? *main : nullptr;
}

std::vector<Camera*> Camera::All() { return *cameras; }

void Camera::Describe(Fields& fields) {
  FIELD(fieldOfView);
  FIELD(orthographic);
  FIELD(orthographicSize);
  FIELD(nearClip);
  FIELD(farClip);
  FIELD(rect);
  FIELD(cullingMask);
}

void Camera::OnEnable() { cameras->push_back(this); }

void Camera::OnDisable() { std::erase(*cameras, this); }

Rect Camera::PixelRect() const {
  const Vec2 size = targetTexture ? targetTexture->Size() : Screen::Size();
  const Rect shown = rect.Intersection({0, 0, 1, 1});
  // Rounds the edges and not the size, so two cameras that meet at 0.5 of an odd width share the
  // same pixel edge, without gap or overlap.
  return Rect::Between(glm::round(shown.Min() * size), glm::round(shown.Max() * size));
}

Vec2 Camera::HalfExtent(float distance) const {
  // At least one pixel each way, so an empty rect does not divide by zero. With 540 by 960 pixels
  // and an orthographicSize of 5, the half width is 5 * 540 / 960 = 2.8125.
  const Vec2 pixels = glm::max(PixelRect().Size(), 1.f);
  const float height = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2) * distance;
  return {height * pixels.x / pixels.y, height};
}

Mat4 Camera::ViewMatrix() const {
  // The inverse of the object's rotation and position; its scale plays no part.
  const Quat back = glm::conjugate(GetObject().Rotation());
  return ComposeMatrix(back * -GetObject().Position(), back, Vec3{1});
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = HalfExtent(nearClip);
  if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), half.x / half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 seen = TransformPoint(ViewMatrix(), world);
  const Vec2 half = HalfExtent(seen.z);
  // In perspective the extent is 0 at the camera's own depth, and the point is then put at the
  // centre. Behind the camera the extent is negative and mirrors x and y, so callers must look at
  // z before they trust them.
  return {(half.y != 0 ? Vec2(seen) / half / 2.f : Vec2{}) + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 viewport = WorldToViewportPoint(world);
  const Rect pixels = PixelRect();
  return {pixels.Min() + Vec2(viewport) * pixels.Size(), viewport.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 seen{(Vec2(viewport) * 2.f - 1.f) * HalfExtent(viewport.z), viewport.z};
  return GetObject().Position() + GetObject().Rotation() * seen;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Rect pixels = PixelRect();
  return ViewportToWorldPoint({(Vec2(screen) - pixels.Min()) / glm::max(pixels.Size(), 1.f), screen.z});
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // Joins the points of one pixel on the near and far planes. This serves both projections:
  // orthographic rays come out parallel, since their extent does not grow with distance.
  const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
  return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

void Camera::AddCommandBuffer(CameraStage stage, std::shared_ptr<const CommandBuffer> buffer) {
  command_buffers_[static_cast<int>(stage)].push_back(std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraStage stage, const std::shared_ptr<const CommandBuffer>& buffer) {
  std::erase(command_buffers_[static_cast<int>(stage)], buffer);
}

std::span<const std::shared_ptr<const CommandBuffer>> Camera::CommandBuffers(CameraStage stage) const {
  return command_buffers_[static_cast<int>(stage)];
}

}  // namespace fh
