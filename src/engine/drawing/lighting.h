// The sun, the ambient light and the sky. Of the enabled Lighting components the one enabled last holds, and
// without any it is a sunny afternoon.
#pragma once

#include <optional>

#include "engine/objects/component.h"

namespace fh {

struct Light {
  // The way the light travels; it must point downwards.
  Vec3 sunDirection{-0.52f, -0.82f, 0.24f};
  Color sunColor{0.50f, 0.43f, 0.29f};
  // What reaches faces that look up, and faces that look down.
  Color ambientAbove{0.60f, 0.65f, 0.74f};
  Color ambientBelow{0.74f, 0.72f, 0.82f};
  // Its alpha says how far the deepest shadow takes the ground towards it.
  Color shadowColor{0.05f, 0.12f, 0.32f, 0.34f};
  Color sky = Color::Hex(0x8fd3f4);
  // The colour at the bottom of the view, for a sky with a gradient.
  std::optional<Color> horizon;
};

class Lighting final : public Component, public Light {
 public:
  static const Light& Current();

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace fh
