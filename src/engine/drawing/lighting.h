// The sun, the ambient light and the sky. Of the enabled Lighting components the one enabled last holds, and
// without any it is a sunny afternoon.
#pragma once

#include <optional>

#include "engine/objects/component.h"

namespace fh {

struct Light {
  // The way the light travels; it must point downwards.
  Vec3 sunDirection{-0.46f, -0.86f, 0.2f};
  Color sunColor{0.42f, 0.35f, 0.14f};
  // What reaches faces that look up, and faces that look down.
  Color ambientAbove{0.67f, 0.71f, 0.85f};
  Color ambientBelow{0.85f, 0.83f, 0.93f};
  // Its alpha says how far the deepest shadow takes the ground towards it.
  Color shadowColor{0.04f, 0.15f, 0.47f, 0.31f};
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
