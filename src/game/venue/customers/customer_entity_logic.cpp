/*
 * Turns the data of one customer into a visit under way. The show functions find an entity row and
 * pass the pooled data on to ShowEntity; OnShow later reads that data, places the body and sends
 * it to a sport, a line or the gate check point. From then until OnHide the customer stands in
 * CustomerMgr's list.
 */
#include "game/venue/customers/customer_entity_logic.h"

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/venue_rows.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/presentation/entities/entity_id.h"
#include "game/sports/building/base_sport.h"
#include "game/venue/customers/customer.h"
#include "game/venue/customers/customer_mgr_component.h"
#include "game/venue/customers/road_points.h"
#include "game/venue/lockers/locker_mgr_component.h"
#include "game/venue/queues/line_up_point.h"

namespace fh {
namespace {

constexpr float kCheckPointRadius = 5;

void BecomeGuideCustomer(Customer& customer) {
  GameEntry::GuideMgr().GuideCustomer = customer;
  customer.GetObject().SetName(CustomerEntityData::kGuideName);
  customer.SetFirstSpeed();
}

// The sport wins when both a sport and a line are set. A line that refuses the customer is no
// failure: they walk to the gate check point, and GoToGate takes over on arrival.
void SetOff(Customer& customer, const CustomerEntityData& data) {
  customer.SetState(data.BaseSport ? CustomerState::InSide : CustomerState::OutSide);
  if (data.BaseSport) {
    data.BaseSport->GoTo(customer);
    GameEntry::LockerMgr().AddUsedLocker(customer);
    return;
  }
  if (data.LineUpPoint && data.LineUpPoint->ForcePushCustomer(customer)) return;
  customer.SetDestination(
      HelpPoints::Instance()->gateCheckPoint->Position(), [](Ref<Customer> arrived) { arrived->GoToGate(); },
      kCheckPointRadius);
}

}  // namespace

Pooled<CustomerEntityData> CustomerEntityData::Create(Vec3 position) {
  auto data = ReferencePool::Acquire<CustomerEntityData>();
  data->WorldPosition = position;
  return data;
}

void CustomerEntityLogic::OnShow(const UserData& userData) {
  PersonEntityLogic::OnShow(userData);
  Customer& customer = GetCustomer();
  customer.Init();
  const auto* data = userData.As<CustomerEntityData>();
  // Without data the body is initialised, but it is neither placed, sent off nor listed.
  if (data == nullptr) return;

  customer.PlaceAt(data->WorldPosition);
  if (data->Name == CustomerEntityData::kGuideName) BecomeGuideCustomer(customer);
  SetOff(customer, *data);
  GameEntry::CustomerMgr().AddNormalCustomer(customer);
}

void CustomerEntityLogic::OnHide() {
  // A customer who was never listed is simply not found here, so this needs no check.
  GameEntry::CustomerMgr().RemoveNormalCustomer(GetCustomer());
  PersonEntityLogic::OnHide();
}

namespace EntityExtension {

// Two links must hold: the Customer row must exist, and so must the Entity row that it names.
// Passers-by get their look through this as well.
std::optional<int> CustomerEntityRow(int customerId) {
  const DRCustomer* row = Table<DRCustomer>().GetDataRow(customerId);
  if (row == nullptr || !HasRow(row->EntityID)) return std::nullopt;
  return row->EntityID;
}

std::optional<int> ShowCustomerEntity(int customerId, Pooled<CustomerEntityData> data) {
  const std::optional<int> row = CustomerEntityRow(customerId);
  return row ? ShowEntity<CustomerEntityLogic>(*row, std::move(data)) : std::nullopt;
}

std::optional<int> ShowGuideCustomerEntity(Pooled<CustomerEntityData> data) {
  if (!HasRow(EntityId::GuideFirst)) return std::nullopt;
  return ShowEntity<CustomerEntityLogic>(EntityId::GuideFirst, std::move(data));
}

}  // namespace EntityExtension

}  // namespace fh
