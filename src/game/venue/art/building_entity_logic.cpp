/*
 * Places art entities as they are shown, from their start data or else from defaults.
 */
#include "game/venue/art/building_entity_logic.h"

namespace fh {
namespace {

BuildingEntityData PlacementIn(const UserData& start_data) {
  const auto* given = start_data.As<BuildingEntityData>();
  // Start data of another type, or none, gives the origin and a scale of 1.
  return given != nullptr ? *given : BuildingEntityData{};
}

void StandAt(Object& object, Vec3 position) {
  object.SetPosition(position);
  // Set on every show, so a rotation left on the object does not last.
  object.SetRotation(kNoRotation);
}

}  // namespace

Pooled<BuildingEntityData> BuildingEntityData::Create(Vec3 position) {
  auto data = ReferencePool::Acquire<BuildingEntityData>();
  data->worldPostion = position;
  return data;
}

void BuildingEntityLogic::OnShow(const UserData& userData) {
  const BuildingEntityData placement = PlacementIn(userData);
  StandAt(GetObject(), placement.worldPostion);
  GetObject().SetLocalScale(placement.Scale);
}

void BeautifyEntityLogic::OnShow(const UserData& userData) {
  StandAt(GetObject(), PlacementIn(userData).worldPostion);
  // Parts on inactive children are skipped and get no DelayShow.
  for (BeautifyDelay* part : GetObject().GetAllInChildren<BeautifyDelay>(Inactive::Skip)) part->DelayShow();
}

}  // namespace fh
