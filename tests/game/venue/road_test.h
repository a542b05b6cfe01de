// The fixture for tests of the customers' road, in which only those people come whom the test sends.
#pragma once

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/game_test.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/venue/customers/customer.h"
#include "game/venue/customers/customer_mgr_component.h"
#include "game/venue/customers/road_points.h"
#include "game/venue/gates/gate_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"

namespace fh {

class RoadTest : public GameTest {
 protected:
  static CustomerMgrComponent& Customers() { return GameEntry::CustomerMgr(); }
  static GateMgrComponent& GateMgr() { return GameEntry::GateMgr(); }
  static LockerMgrComponent& LockerMgr() { return GameEntry::LockerMgr(); }
  static double& Gold() { return GameEntry::SettingMgr().Common.goldcoin; }

  static Vec3 Street() { return HelpPoints::Instance()->gateCheckPoint->Position(); }
  static Vec3 JustInside() { return LockerGoOutWay::Instance()->ways.front()->Position(); }

  // With no arrivals, and the opening rush over.
  void StartQuiet() {
    Start();
    GameEntry::GuideMgr().IsGuiding = GameEntry::GuideMgr().NeedPauseGame = true;
    GateMgr().StartTime = -1000;
  }

  // A customer who stands there until told what to do.
  Ref<Customer> Standing(Vec3 position) {
    Customers().CreateCustomer(position);
    Step(2);
    const Ref<Customer> customer = Customers().NormalCustomer().back();
    customer->SetDestination(position);
    return customer;
  }
};

}  // namespace fh
