// What cars and the bus share: they drive from point to point at one speed, keeping their heading. A step
// ends at the point, so no frame is too long to reach it.
#pragma once

#include <vector>

#include "framework/entities/entity.h"

namespace fh {

class VehicleEntityLogic : public EntityLogic {
 public:
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // Follows the way from its first point, and runs `action` once at its end.
  void SetWay(std::vector<Ref<Object>> way, Action action);

 protected:
  // Stands at `position`, facing the way's second point, and follows it.
  void SetOff(Vec3 position, const std::vector<Ref<Object>>& way, Action action);
  void HideSelf();

 private:
  std::vector<Ref<Object>> curWayPoints;
  std::size_t index = 0;
  Action m_OnArriveAction;
};

}  // namespace fh
