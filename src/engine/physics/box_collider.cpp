/*
 * Keeps the enabled box colliders in a roster and finds the nearest one that a ray meets. OnEnable
 * and OnDisable maintain the roster; Physics::Raycast() visits it, and Hit() tests the ray in the
 * collider's local space.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/run_state.h"
#include "engine/objects/roster.h"

namespace fh {
namespace {

RunState<Roster<BoxCollider>> colliders;

}  // namespace

Vec3 BoxCollider::CenterOf(const Object& object) {
  const auto* collider = object.GetInChildren<BoxCollider>(Inactive::Skip);
  return collider != nullptr ? collider->WorldBounds().Center() : object.Position();
}

void BoxCollider::Describe(Fields& fields) {
  FIELD(center);
  FIELD(size);
}

void BoxCollider::OnEnable() { colliders->Add(*this); }

void BoxCollider::OnDisable() { colliders->Remove(*this); }

Bounds BoxCollider::WorldBounds() const {
  return Bounds::Around(center, size).Transformed(GetObject().WorldMatrix());
}

std::optional<float> BoxCollider::Hit(const Ray& ray) const {
  const glm::mat3 axes(GetObject().WorldMatrix());
  // A box scaled to nothing along an axis has a determinant of 0 and no inverse, so no ray hits
  // it.
  if (!std::isnormal(glm::determinant(axes))) return std::nullopt;
  // The direction keeps the length that the change of space gives it, so distances stay those of the world.
  const glm::mat3 to_local = glm::inverse(axes);
  const Ray local{to_local * (ray.origin - GetObject().Position()), to_local * ray.direction};
  return local.Hit(Bounds::Around(center, size));
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, unsigned layer_mask, float max_distance) {
  std::optional<RaycastHit> nearest;
  colliders->ForEach([&](BoxCollider& collider) {
    // For an object on layer 3 and a mask of 8, 8 >> 3 & 1 is 1 and the collider is tested.
    if ((layer_mask >> collider.GetObject().Layer() & 1) == 0) return;
    const std::optional<float> distance = collider.Hit(ray);
    if (!distance || *distance > max_distance) return;
    // The limit shrinks with each hit, so farther colliders drop out; at equal distance the later
    // one wins.
    max_distance = *distance;
    nearest = RaycastHit{collider, *distance, ray.At(*distance)};
  });
  return nearest;
}

}  // namespace fh
