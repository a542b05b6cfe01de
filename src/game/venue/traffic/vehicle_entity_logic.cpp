/*
 * Each update moves the vehicle one step toward the current point and turns to the next point once
 * it is near enough. The arrival action runs in the update after the last point is reached.
 */
#include "game/venue/traffic/vehicle_entity_logic.h"

#include "game/presentation/entities/entity_extension.h"

namespace fh {
namespace {

constexpr float kNearEnough = 0.2f;

}  // namespace

void VehicleEntityLogic::OnUpdate(float elapseSeconds, float) {
  if (index >= curWayPoints.size()) {
    // The action is taken out before it runs, because it may call SetWay and store a new one,
    // which clearing afterwards would erase.
    if (const Action arrive = std::exchange(m_OnArriveAction, {})) arrive();
    return;
  }
  const Vec3 point = curWayPoints[index]->Position();
  Vec3 position = MoveTowards(GetObject().Position(), point, Constant::Game::CAR_SPEED * elapseSeconds);
  if (glm::distance(position, point) <= kNearEnough && ++index == curWayPoints.size()) position = point;
  GetObject().SetPosition(position);
}

void VehicleEntityLogic::SetWay(std::vector<Ref<Object>> way, Action action) {
  curWayPoints = std::move(way);
  index = 0;
  m_OnArriveAction = std::move(action);
}

void VehicleEntityLogic::SetOff(Vec3 position, const std::vector<Ref<Object>>& way, Action action) {
  GetObject().SetPosition(position);
  // This is why a way needs at least two points.
  GetObject().SetRotation(LookRotation(way.at(1)->Position() - position));
  SetWay(way, std::move(action));
}

void VehicleEntityLogic::HideSelf() { EntityExtension::TryHideEntity(GetEntity().Id()); }

}  // namespace fh
