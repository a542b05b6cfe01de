/*
 * Decides when and where people appear, and sends them off when they leave. Each CreateCustomer
 * overload fills a CustomerEntityData, and the field it sets besides the position decides how the
 * visit starts in CustomerEntityLogic. That logic, not this component, adds the customer to the
 * list once shown. Passers-by take a route of their own and touch neither the list nor
 * CustomerInCount.
 */
#include "game/venue/customers/customer_mgr_component.h"

#include "engine/core/random.h"
#include "engine/time/time.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/venue_rows.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/venue/customers/customer.h"
#include "game/venue/customers/customer_entity_logic.h"
#include "game/venue/customers/passer_entity_logic.h"
#include "game/venue/customers/road_points.h"
#include "game/venue/gates/gate.h"
#include "game/venue/gates/gate_line_up_point.h"

namespace fh {
namespace {

constexpr float kPasserSeconds = 20;

// Ids are drawn between the lowest and the highest in the table, so a gap in the numbering can be
// hit; the lookup then finds no row and nobody appears. An empty table gives 0, which has no row
// either.
int RandomLook() {
  const auto& looks = Table<DRCustomer>();
  return looks.Count() == 0 ? 0 : Random::Int(looks.MinIdDataRow()->Id, looks.MaxIdDataRow()->Id + 1);
}

void Show(Pooled<CustomerEntityData> data) {
  EntityExtension::ShowCustomerEntity(RandomLook(), std::move(data));
}

}  // namespace

void CustomerMgrComponent::UpdateBronLogic() {
  if (GameEntry::GuideMgr().IsGamePaused()) return;
  m_BronTime += Time::Delta();
  const float per_minute = GameEntry::MarketingMgr().GetCustomerMinuteBronSpeedVolume();
  // Multiplying instead of dividing keeps a rate of zero harmless: the product stays 0 and nobody
  // comes. With 60 seconds to the minute and a rate of 12, a customer comes once 5 seconds have
  // gathered. At most one comes per call.
  if (m_BronTime * per_minute < TimeUtility::kMinuteSeconds) return;
  m_BronTime = 0;
  CreateCustomer();
}

void CustomerMgrComponent::CreateCustomer() {
  const auto& points = CustomerBronPoint::AllPoints();
  if (!points.empty()) CreateCustomer(Random::Pick(points)->Position());
}

void CustomerMgrComponent::CreateCustomer(Vec3 position) { Show(CustomerEntityData::Create(position)); }

void CustomerMgrComponent::CreateCustomer(Vec3 position, Ref<LineUpPoint> lineUpPoint) {
  auto data = CustomerEntityData::Create(position);
  data->LineUpPoint = lineUpPoint;
  Show(std::move(data));
}

void CustomerMgrComponent::CreateCustomer(Ref<BaseSport> baseSport, Vec3 position) {
  // This customer skips GoToLocker, where the others are counted, so the count rises here.
  // GoOutFromDating takes it down again for both.
  ++CustomerInCount;
  auto data = CustomerEntityData::Create(position);
  data->BaseSport = baseSport;
  Show(std::move(data));
}

void CustomerMgrComponent::CreateCustomerForGate(const Gate& gate) {
  LineUpPoint& line = gate.Line();
  // Places count from 1 and include the maximum: a line for 3 gets customers at places 1, 2 and 3.
  for (int place = 1; place <= line.GetLineUpMaxNum(); ++place)
    CreateCustomer(line.GetLineUpPosition(place), line);
}

void CustomerMgrComponent::GuideFirstBron() {
  if (!GameEntry::SettingMgr().Guide.IsAtFirstStep()) return;
  auto data = CustomerEntityData::Create(GuideFirstBronPoint::Point().Position());
  // The name makes OnShow treat this one as the tutorial's customer.
  data->Name = CustomerEntityData::kGuideName;
  EntityExtension::ShowGuideCustomerEntity(std::move(data));
}

void CustomerMgrComponent::StartUpdatePasser() {
  RepeatTimer("UpdatePasser", kPasserSeconds, kPasserSeconds, [this] { UpdatePasser(); });
}

void CustomerMgrComponent::UpdatePasser() {
  const auto& starts = CustomerBronPoint::AllPoints();
  const auto& exits = CustomerGoOutPoint::AllPoints();
  // Both lists must have an entry, since the pick below and std::ranges::max have no answer for an
  // empty one.
  if (starts.empty() || exits.empty()) return;
  const Vec3 start = Random::Pick(starts)->Position();
  // The farthest exit gives the longest walk from this start. With exits at distances 10 and 40,
  // the one at 40 is taken; of equals, the first.
  const Ref<Object> farthest =
      std::ranges::max(exits, {}, [&](Ref<Object> exit) { return glm::distance(start, exit->Position()); });
  EntityExtension::ShowPasserEntity(RandomLook(), PasserEntityData::Create(start, farthest->Position()));
}

void CustomerMgrComponent::GoOutFromDating(Ref<Customer> customer) {
  // The count falls as the customer sets off, not when they reach the street, so those still on
  // the way out no longer count as inside.
  --CustomerInCount;
  customer->ContinuityGoTo(LockerGoOutWay::Instance()->ways,
                           [this](Ref<Customer> outside) { GoOutFromOutSide(outside); });
}

void CustomerMgrComponent::GoOutFromOutSide(Ref<Customer> customer) {
  const auto& exits = CustomerGoOutPoint::AllPoints();
  // With no exit enabled they vanish where they stand, so that they still leave.
  customer->VanishAt(exits.empty() ? customer->Position() : Random::Pick(exits)->Position());
}

}  // namespace fh
