/*
 * Shows the lockers and their building from the rebirth level's row, and keeps the free-locker
 * counter on the model up to date through an event. The counter changes only when that event
 * fires, so whoever changes locker use has to fire it.
 */
#include "game/venue/lockers/locker_art_mgr.h"

#include "engine/ui/text.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/foundation/tables/venue_rows.h"
#include "game/venue/lockers/locker.h"
#include "game/venue/lockers/locker_events.h"
#include "game/venue/lockers/locker_mgr_component.h"

namespace fh {

void LockerGroup::Describe(Fields& fields) { FIELD(m_CountText); }

void LockersEntityLogic::OnShow(const UserData& userData) {
  BuildingEntityLogic::OnShow(userData);
  const Ref<Text> counter = GetObject().Require<LockerGroup>().m_CountText;
  GameEntry::Event().Subscribe<LockerEmptyNumChangeEventArgs>(
      this, [counter](const auto& change) { counter->SetText(std::to_string(change.EmptyNum)); });
}

std::vector<Locker*> LockerArtMgr::Lockers() const {
  const auto* model = lockers_.LogicAs<LockersEntityLogic>();
  // The list is empty until the lockers model is there, so callers must cope with that.
  if (model == nullptr) return {};
  return model->GetObject().GetAllInChildren<Locker>();
}

void LockerArtMgr::ShowArt() {
  const DRRebronData* level = GameEntry::DataTableMgr().GetRebornData();
  if (level == nullptr) return;
  AddAsyncEntity(lockers_.Show<LockersEntityLogic>(level->LockersId));
  const int grade = GameEntry::LockerMgr().GetLevelRow().EntityLv;
  // Grades count from 1 and the list from 0, so grade 1 takes entry 0. A grade outside the list
  // leaves the lockers without a building.
  if (grade < 1 || grade > std::ssize(level->LockerPlaneIds)) return;
  AddAsyncEntity(building_.Show<BuildingEntityLogic>(level->LockerPlaneIds[grade - 1]));
}

}  // namespace fh
