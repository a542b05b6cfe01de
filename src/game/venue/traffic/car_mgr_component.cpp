/*
 * Two named timers drive the traffic. The car timer sets itself again each time it fires, while
 * the bus timer does so only during the tutorial. The latest bus's serial id is kept so that cars
 * can stay off its side of the street.
 */
#include "game/venue/traffic/car_mgr_component.h"

#include <cmath>

#include "engine/core/random.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/venue/gates/gate_mgr_component.h"
#include "game/venue/traffic/bus_entity_logic.h"
#include "game/venue/traffic/car_entity_logic.h"
#include "game/venue/traffic/ways.h"

namespace fh {
namespace {

constexpr int kLeastCarSeconds = 5;
constexpr int kMostCarSeconds = 10;
constexpr double kBusOfferSeconds = 60;
constexpr int kLeastBusCustomers = 30;

}  // namespace

void CarMgrComponent::StartUpdateCar() {
  // The upper bound is exclusive, hence the added 1: the wait is 5 to 10 whole seconds.
  RestartTimer("UpdateCar", Random::Int(kLeastCarSeconds, kMostCarSeconds + 1), [this] { UpdateCar(); });
}

void CarMgrComponent::StartUpdateBusBtn() {
  RestartTimer("ShowBusButton", kBusOfferSeconds, [this] { ShowBusButton(); });
}

void CarMgrComponent::Clear() {
  StartUpdateCar();
  StartUpdateBusBtn();
}

int CarMgrComponent::RollBusCustomerNum() {
  const DRContent& content = GameEntry::DataTableMgr().DrContent();
  const float share = Random::Float(content.BusMinFactor, content.BusMaxFactor);
  // With a share of 0.1, a volume of 500 gives 50 customers, while a volume of 200 gives 20, which
  // is raised to 30.
  return std::max(kLeastBusCustomers,
                  static_cast<int>(std::lrint(share * GameEntry::GateMgr().GetMinAllVolume())));
}

void CarMgrComponent::CreateBus(int customerNum) {
  const Vec3 start = BusWay::Instance()->FirstHalfWayPoints().at(0)->Position();
  _busSerialId = EntityExtension::ShowBusEntity(BusEntityData::Create(start, customerNum));
}

bool CarMgrComponent::HasBus() const { return EntityExtension::IsShownOrLoading(_busSerialId); }

void CarMgrComponent::UpdateCar() {
  // The next round is set before the checks, so a round that brings no car does not end the
  // traffic.
  StartUpdateCar();
  const std::vector<Ref<CarWay>>& ways = CarWay::CarWays();
  if (ways.empty()) return;
  const int position = Random::Int(0, static_cast<int>(ways.size()));
  // No other way is drawn instead; this round simply passes without a car.
  if (ways[position]->Index() == CarWay::kBusSideIndex && HasBus()) return;
  EntityExtension::ShowCarEntity(position);
}

void CarMgrComponent::ShowBusButton() {
  // During the tutorial the offer is put off by another full minute.
  if (GameEntry::GuideMgr().IsGuiding) {
    StartUpdateBusBtn();
  } else if (const Ref<HUDForm> hud = HUDForm::Instance()) {
    hud->ShowBusButton();
  }
}

}  // namespace fh
