/*
 * Shows a random car of the level on a given way, where it starts at the first point and hides at
 * the last.
 */
#include "game/venue/traffic/car_entity_logic.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/venue/traffic/ways.h"

namespace fh {
namespace {

RunState<int> _carId;

}  // namespace

void CarEntityLogic::OnShow(const UserData& userData) {
  // The position is looked up when the car appears, so it refers to the ways enabled at that
  // moment.
  const std::vector<Ref<Object>>& way = CarWay::CarWays().at(userData.Get<int>().value())->WayPoints();
  SetOff(way.at(0)->Position(), way, [this] { HideSelf(); });
  GetObject().SetName(fmt::format("Car-{0}", ++*_carId));
}

void EntityExtension::ShowCarEntity(int wayPosition) {
  const DRRebronData* level = GameEntry::DataTableMgr().GetRebornData();
  // Random::Pick needs something to pick from.
  if (level == nullptr || level->CarIds.empty()) return;
  ShowEntity<CarEntityLogic>(Random::Pick(level->CarIds), UserData::Of(wayPosition));
}

}  // namespace fh
