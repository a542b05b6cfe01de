/*
 * Takes the customer at the head of a gate's line through it as a timed routine: idle, wait, open,
 * pay, walk, close. The length of the wait and the ticket price come from the gate manager, and
 * the gold goes straight into the saved settings. Arrivals are queued or turned away before any of
 * this.
 */
#include "game/venue/gates/gate_line_up_point.h"

#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/presentation/effects/pop_cash.h"
#include "game/presentation/effects/waiting_circle.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/presentation/floating_numbers/hud_manager.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/customers/customer.h"
#include "game/venue/customers/customer_mgr_component.h"
#include "game/venue/gates/gate.h"
#include "game/venue/gates/gate_mgr_component.h"

namespace fh {
namespace {

constexpr float kGuideWaitFactor = 0.25f;
constexpr float kFastWaitSeconds = 0.1f;
constexpr float kWalkThroughSeconds = 0.5f;
constexpr float kSpeechDelaySeconds = 1.5f;

// Runs when the customer reaches the point inside. The tutorial flag is set on each passage, and
// setting it again changes nothing.
void OnInside(Ref<Customer> customer) {
  GameEntry::SettingMgr().Guide.FirstCustomerGate = true;
  customer->GoToLocker();
}

}  // namespace

void GateLineUpPoint::Describe(Fields& fields) {
  LineUpPoint::Describe(fields);
  FIELD(m_Gate);
  FIELD(m_OutPoint);
}

int GateLineUpPoint::GetLineUpMaxNum() const { return GameEntry::GateMgr().GetLineUpMax(m_Gate->Id()); }

void GateLineUpPoint::OnArriveLineUpEnterPoint(Ref<Customer> customer) {
  // Room is checked on arrival, not when the gate was picked, so the line can have filled up
  // during the walk.
  if (LineUpIsFull()) {
    customer->ShowAngry();
    GameEntry::CustomerMgr().GoOutFromOutSide(customer);
  } else {
    LineUpEnqueue(customer);
  }
}

Routine GateLineUpPoint::IsArrived(Ref<Customer> customer) {
  customer->SetIdle();
  co_await WaitForTicket(customer->IsGuideCustomer);
  m_Gate->Open();
  // The ticket is sold before the next wait, so the gold is earned even if the customer is gone by
  // the end of it.
  SellTicket();
  co_await Seconds(Constant::Game::PosCashTime);

  // The customer may vanish during a wait, so the reference is tested again after each one from
  // here on. The gate closes either way, or it would be left standing open.
  if (customer) customer->SetDestination(m_OutPoint->Position(), OnInside);
  co_await Seconds(kWalkThroughSeconds);
  m_Gate->Close();
  if (customer)
    customer->ShowPopWord(GameEntry::LocalizationMgr().GetString("Dialogue2"), kSpeechDelaySeconds);
}

Routine GateLineUpPoint::WaitForTicket(bool is_guide_customer) {
  const GateMgrComponent& gates = GameEntry::GateMgr();
  // A tutorial customer is not hurried by fast exercise, only by the opening rush.
  if (gates.IsLoginFast() || (!is_guide_customer && GameEntry::SportsMgr().IsFastExercise())) {
    co_await Seconds(kFastWaitSeconds);
    co_return;
  }
  // At 4 customers a minute the wait is 60 / 4 = 15 seconds, or 3.75 for a tutorial customer. The
  // gate must be installed, as its volume is 0 otherwise.
  float seconds = TimeUtility::kMinuteSeconds / gates.GetMinVolume(m_Gate->Id());
  if (is_guide_customer) seconds *= kGuideWaitFactor;
  const std::optional<int> circle = EntityExtension::ShowWaitingCircleEntity(GetObject().Position(), seconds);
  co_await Seconds(seconds);
  EntityExtension::HideOrDropEntity(circle);
}

void GateLineUpPoint::SellTicket() {
  const double ticket = GameEntry::GateMgr().GetTicketPrice();
  GameEntry::SettingMgr().Common.AddGoldCoin(ticket);
  HUDManager::Instance()->PushText(kHUDFeature, ToUString(ticket), m_Gate->Id() - 1);
  ShowPopCash("", ExitPosition(), /*useHUD=*/true, /*useAudio=*/true);
}

}  // namespace fh
