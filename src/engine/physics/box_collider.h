// A BoxCollider is a box that moves, turns and scales with its object. Rays hit it while it is enabled; its
// bounds are right at any time.
#pragma once

#include <limits>
#include <optional>

#include "engine/math/geometry.h"
#include "engine/objects/component.h"

namespace fh {

class BoxCollider final : public Component {
 public:
  Vec3 center{};
  Vec3 size{1};

  // The middle of the first active collider at or below the object, or else its position.
  static Vec3 CenterOf(const Object& object);

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  Bounds WorldBounds() const;
  // How far along the ray it meets the box.
  std::optional<float> Hit(const Ray& ray) const;
};

struct RaycastHit {
  Ref<BoxCollider> collider;
  float distance = 0;
  Vec3 point{};
};

class Physics {
 public:
  // The nearest enabled collider on the ray. Bit n of the mask admits the objects of layer n.
  static std::optional<RaycastHit> Raycast(const Ray& ray, unsigned layer_mask = ~0u,
                                           float max_distance = std::numeric_limits<float>::max());
};

}  // namespace fh
