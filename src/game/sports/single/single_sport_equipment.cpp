/*
 * Carries a place to the entity of its equipment, which on being shown moves there, takes the
 * place's number and registers itself with the place.
 */
#include "game/sports/single/single_sport_equipment.h"

#include "game/sports/single/base_single_sport_point.h"

namespace fh {

Pooled<SingleSportEquipmentEntityData> SingleSportEquipmentEntityData::Create(
    BaseSingleSportPoint& sportPoint) {
  auto data = ReferencePool::Acquire<SingleSportEquipmentEntityData>();
  data->sportPoint = sportPoint;
  return data;
}

void SingleSportEquipmentEntityLogic::OnShow(const UserData& userData) {
  BaseSingleSportPoint& place = *userData.As<SingleSportEquipmentEntityData>()->sportPoint;
  auto* equipment = GetObject().Get<SingleSportEquipment>();
  if (equipment != nullptr) equipment->SetId(place.Id());
  GetObject().SetPosition(place.CustomerPosition());
  // Called even when the entity lacks the component, so the place learns that it has no equipment.
  place.SetSportEquipment(equipment);
}

}  // namespace fh
