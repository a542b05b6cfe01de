#include "game/presentation/widgets/steady_sign.h"

#include "engine/drawing/camera.h"
#include "engine/objects/fields.h"
#include "engine/ui/canvas_drawer.h"

namespace fh {

void SteadySign::Describe(Fields& fields) {
  FIELD(distance);
  FIELD(clearBottom);
  FIELD(clearTop);
  FIELD(clearSides);
}

void SteadySign::OnDisable() {
  if (rest_scale_) GetObject().SetLocalScale(*std::exchange(rest_scale_, std::nullopt));
}

void SteadySign::LateUpdate() {
  const Camera* camera = Camera::Main();
  auto* renderer = GetObject().Get<WorldCanvasRenderer>();
  if (camera == nullptr || renderer == nullptr) return;
  if (!rest_scale_) rest_scale_ = GetObject().LocalScale();
  const Vec3 seen = camera->WorldToViewportPoint(GetObject().Position());
  // On the screen a sign's size goes as its own over its distance, so it grows as the camera draws away.
  if (seen.z > 0) GetObject().SetLocalScale(*rest_scale_ * (seen.z / distance));
  const bool is_clear = seen.z > 0 && seen.y > clearBottom && seen.y < 1 - clearTop && seen.x > clearSides &&
                        seen.x < 1 - clearSides;
  if (renderer->IsEnabled() != is_clear) renderer->SetEnabled(is_clear);
}

}  // namespace fh
