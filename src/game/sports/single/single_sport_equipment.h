// The piece of equipment that stands at a bought place of a single sport, and the entity that brings it
// there.
#pragma once

#include "framework/entities/entity.h"

namespace fh {

class BaseSingleSportPoint;

class SingleSportEquipment : public Component {
 public:
  // The number of its place.
  virtual void SetId(int /*id*/) {}
};

class GolfSportEquipment final : public SingleSportEquipment {};
class SkateSportEquipment final : public SingleSportEquipment {};

struct SingleSportEquipmentEntityData : Reference {
  static Pooled<SingleSportEquipmentEntityData> Create(BaseSingleSportPoint& sportPoint);

  Ref<BaseSingleSportPoint> sportPoint;
};

// Stands, unturned, where the place's player does.
class SingleSportEquipmentEntityLogic final : public EntityLogic {
 public:
  void OnShow(const UserData& userData) override;
};

}  // namespace fh
