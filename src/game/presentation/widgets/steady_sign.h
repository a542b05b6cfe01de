// A sign in the venue that keeps one size on the screen however near the camera comes, and that gives way to
// the main screen's buttons: over the strips of the view that they cover it is not drawn.
#pragma once

#include <optional>

#include "engine/objects/component.h"

namespace fh {

class SteadySign final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // The camera's distance at which the sign has the size that its template gives it.
  float distance = 230;
  // The shares of the view, from its bottom, its top and each side, over which the sign is not drawn.
  float clearBottom = 0.3f;
  float clearTop = 0.1f;
  float clearSides = 0.12f;

  std::optional<Vec3> rest_scale_;
};

}  // namespace fh
