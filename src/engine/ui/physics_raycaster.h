// Beside a camera: passes the presses that miss the interface on to the colliders that the camera sees.
#pragma once

#include "engine/ui/event_system.h"

namespace fh {

class PhysicsRaycaster final : public Raycaster {
 public:
  Object* ObjectAt(Vec2 screen_point) const override;
};

}  // namespace fh
