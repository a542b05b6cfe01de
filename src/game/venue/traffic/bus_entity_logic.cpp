/*
 * A bus's visit is a chain of arrival actions. Reaching the end of the first way starts the
 * unloading routine, and that routine sets the second way, at whose end the entity hides. The
 * start position and the number of customers come in a pooled record.
 */
#include "game/venue/traffic/bus_entity_logic.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/venue/customers/customer_mgr_component.h"
#include "game/venue/traffic/ways.h"

namespace fh {
namespace {

constexpr double kSecondsPerCustomer = 0.8;
constexpr double kSecondsBeforeLeaving = 3;

}  // namespace

void Bus::Describe(Fields& fields) { FIELD(animator); }

void Bus::SetRunning(bool is_running) { animator->SetBool("IsRun", is_running); }

Pooled<BusEntityData> BusEntityData::Create(Vec3 wPosition, int customerNum) {
  auto data = ReferencePool::Acquire<BusEntityData>();
  data->WorldPosition = wPosition;
  data->CustomerNum = customerNum;
  return data;
}

void BusEntityLogic::OnShow(const UserData& userData) {
  const auto* data = userData.As<BusEntityData>();
  // An empty way counts as finished, so the next update runs the action and hides the entity.
  if (data == nullptr) return SetWay({}, [this] { HideSelf(); });
  m_Bus = GetObject().Get<Bus>();
  m_Bus->SetRunning(true);
  SetOff(data->WorldPosition, BusWay::Instance()->FirstHalfWayPoints(),
         [this, customer_num = data->CustomerNum] { StartRoutine(Unload(customer_num)); });
}

Routine BusEntityLogic::Unload(int customer_num) {
  m_Bus->SetRunning(false);
  for (int i = 0; i < customer_num; ++i) {
    GameEntry::CustomerMgr().CreateCustomer(Random::Pick(BusWay::Instance()->CustomerPoints())->Position());
    // The pause follows the last customer too: 30 customers take 24 seconds, and the bus pulls out
    // 27 seconds after stopping.
    co_await Seconds(kSecondsPerCustomer);
  }
  co_await Seconds(kSecondsBeforeLeaving);
  m_Bus->SetRunning(true);
  // SetWay, unlike SetOff, neither moves nor turns the bus, so it drives on from where it stopped.
  SetWay(BusWay::Instance()->LastHalfWayPoints(), [this] { HideSelf(); });
}

std::optional<int> EntityExtension::ShowBusEntity(Pooled<BusEntityData> data) {
  const DRRebronData* level = GameEntry::DataTableMgr().GetRebornData();
  return level != nullptr ? ShowEntity<BusEntityLogic>(level->BusId, std::move(data)) : std::nullopt;
}

}  // namespace fh
