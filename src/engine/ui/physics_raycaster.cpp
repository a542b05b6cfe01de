/*
 * Casts a ray from the camera through a screen point, against the layers of its cullingMask, and
 * gives the object of the collider hit. A disabled camera, a point outside its pixels or a miss
 * gives null.
 */
#include "engine/ui/physics_raycaster.h"

#include "engine/drawing/camera.h"
#include "engine/physics/box_collider.h"

namespace fh {

Object* PhysicsRaycaster::ObjectAt(Vec2 screen_point) const {
  const Camera& camera = GetObject().Require<Camera>();
  if (!camera.IsActiveAndEnabled() || !camera.PixelRect().Contains(screen_point)) return nullptr;
  const auto hit =
      Physics::Raycast(camera.ScreenPointToRay(screen_point), static_cast<unsigned>(camera.cullingMask));
  return hit ? &hit->collider->GetObject() : nullptr;
}

}  // namespace fh
