// A Customer's road through the venue: gate, locker, one sport after another, and out.
#include "engine/core/random.h"
#include "game/foundation/registry/game_entry.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/presentation/effects/effect_entities.h"
#include "game/presentation/entities/entity_id.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/customers/customer.h"
#include "game/venue/customers/customer_mgr_component.h"
#include "game/venue/gates/gate.h"
#include "game/venue/gates/gate_line_up_point.h"
#include "game/venue/gates/gate_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"
#include "game/venue/vending/vending_mgr_component.h"

namespace fh {
namespace {

// The chance, after each finished sport, of a trip to the vending machines while _vendingCount is
// still 0.
constexpr int kVendingPercent = 10;

}  // namespace

// Called on arrival at the gate check point. The customer is still outside and uncounted here, so
// turning them away must not go through GoOutFromDating, which lowers CustomerInCount.
void Customer::GoToGate() {
  if (const Ref<Gate> gate = GameEntry::GateMgr().ChooseGate()) {
    gate->Line().GoTo(this);
  } else {
    // The venue is being rebuilt.
    GameEntry::CustomerMgr().GoOutFromOutSide(this);
  }
}

void Customer::GoToLocker() {
  // Raised once per visit, to match the one decrement in GoOutFromDating.
  ++GameEntry::CustomerMgr().CustomerInCount;
  GameEntry::LockerMgr().GoTo(this);
}

void Customer::GoToSport() { GameEntry::SportsMgr().GoTo(this); }

void Customer::OnSportPointEnd(SportEnum sport) {
  SportedEnums.push_back(sport);
  if (_vendingCount == 0 && Random::Chance(kVendingPercent)) {
    // What GoTo returns is added to the count, and once that is above 0 the test above fails
    // before the dice are rolled. The callback resumes the round of sports after the refreshment.
    _vendingCount +=
        GameEntry::VendingMgr().GoTo(this, [](Ref<Customer> refreshed) { refreshed->GoToSport(); });
  } else {
    GoToSport();
  }
  // Reported on both branches, since the sport is finished whatever the customer does next.
  MainTaskMgr::Instance()->Get(MainTaskType::SportCustomers, sport, 1);
}

// A customer who holds a locker leaves by way of the locker manager; one without goes straight to
// the way out.
void Customer::GoOut() {
  if (GameEntry::LockerMgr().CheckOccupyLocker(this)) {
    GameEntry::LockerMgr().GoOut(this);
  } else {
    GameEntry::CustomerMgr().GoOutFromDating(this);
  }
}

// The effect follows the entity by its id, which PersonEntityLogic::OnShow has set on the body.
void Customer::ShowAngry() const { ShowAutoFollowEffect(EntityId::AngryEffect, entityID); }

void Customer::GoOutAngry() {
  ShowAngry();
  GoOut();
}

void Customer::GoToNextSportAngry() {
  ShowAngry();
  GoToSport();
}

}  // namespace fh
