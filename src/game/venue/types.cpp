/*
 * Registers the venue's component classes with ComponentTypes in a single call, one group for each
 * area of the venue. The groups hold managers, forms, art managers, click eventers and the marks
 * placed in scenes or on models. Plain data records and entity logic classes are not among them. A
 * new component class of the venue belongs in the group of its area, with its header included
 * above. Names within a group are in alphabetical order.
 */
#include "game/venue/types.h"

#include "game/venue/art/building_entity_logic.h"
#include "game/venue/art/terrain_art_mgr.h"
#include "game/venue/busy/busy_mgr_component.h"
#include "game/venue/customers/customer.h"
#include "game/venue/customers/customer_mgr_component.h"
#include "game/venue/customers/road_points.h"
#include "game/venue/famous/base_famous.h"
#include "game/venue/gates/gate.h"
#include "game/venue/gates/gate_art_mgr.h"
#include "game/venue/gates/gate_button_item.h"
#include "game/venue/gates/gate_click_eventer.h"
#include "game/venue/gates/gate_form.h"
#include "game/venue/gates/gate_line_up_point.h"
#include "game/venue/gates/gate_mgr_component.h"
#include "game/venue/investor/investor.h"
#include "game/venue/investor/investor_form.h"
#include "game/venue/investor/investor_mgr_component.h"
#include "game/venue/lockers/locker.h"
#include "game/venue/lockers/locker_art_mgr.h"
#include "game/venue/lockers/locker_click_eventer.h"
#include "game/venue/lockers/locker_form.h"
#include "game/venue/lockers/locker_line_up_point.h"
#include "game/venue/lockers/locker_mgr_component.h"
#include "game/venue/queues/line_up_mgr_component.h"
#include "game/venue/spectators/base_spectator.h"
#include "game/venue/spectators/spectator_form.h"
#include "game/venue/spectators/spectator_mgr_component.h"
#include "game/venue/traffic/bus_entity_logic.h"
#include "game/venue/traffic/bus_form.h"
#include "game/venue/traffic/car_entity_logic.h"
#include "game/venue/traffic/car_mgr_component.h"
#include "game/venue/traffic/ways.h"
#include "game/venue/vending/vending.h"
#include "game/venue/vending/vending_mgr_component.h"
#include "game/venue/visitors/fortune_cat.h"
#include "game/venue/visitors/santa_claus_show_form.h"
#include "game/venue/visitors/wanderers.h"
#include "game/venue/visitors/way_points.h"
#include "game/venue/water/water_dispenser.h"

namespace fh {

void AddVenueTypes() {
  ComponentTypes::Add<BeautifyShowPosition, TerrainArtMgr, TerrainMgrComponent>();
  ComponentTypes::Add<BusyMgrComponent, LineUpMgrComponent>();
  ComponentTypes::Add<ArrowFamous, WaterDispenser>();
  // VendingEntityLogic is absent because it is entity logic, which VendingArtMgr names itself when
  // it shows the group. VendingGroupEntity is the component on that group's top object, so it is
  // listed.
  ComponentTypes::Add<Vending, VendingArtMgr, VendingClickEventer, VendingGroupEntity, VendingLineUpPoint,
                      VendingMgrComponent>();
  // LockerGoOutWay is kept here with the customers' points, not in the lockers' group below.
  ComponentTypes::Add<Customer, CustomerBronPoint, CustomerGoOutPoint, CustomerMgrComponent,
                      GuideFirstBronPoint, HelpPoints, LockerGoOutWay>();
  // Bus and Car are the components on the models. BusEntityLogic and CarEntityLogic, which drive
  // them, are passed to ShowEntity as template arguments.
  ComponentTypes::Add<Bus, BusForm, BusWay, Car, CarMgrComponent, CarWay>();
  ComponentTypes::Add<Investor, InvestorClickEventer, InvestorForm, InvestorMgrComponent, InvestorWay>();
  // Of the spectators only CommonSpectator is registered; its header's BaseSpectator is not.
  ComponentTypes::Add<CommonSpectator, SpectatorClickEventer, SpectatorForm, SpectatorMgrComponent>();
  ComponentTypes::Add<BodybuildingStarClickEventer, BodybuildingStarWayPoints, ReceptionWayPoints,
                      SantaClausClickEventer, SantaClausShowForm, SantaClausWayPoints, TarvoClickEventer,
                      ZhaoCaiMao, ZhaoCaiMaoForm>();
  ComponentTypes::Add<Gate, GateArtMgr, GateButtonItem, GateClickEventer, GateForm, GateLineUpPoint,
                      GateMgrComponent>();
  ComponentTypes::Add<Locker, LockerArtMgr, LockerClickEventer, LockerForm, LockerGroup, LockerLineUpPoint,
                      LockerMgrComponent>();
}

}  // namespace fh
