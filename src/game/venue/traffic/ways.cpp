/*
 * Ways add themselves to a shared list while enabled, and traffic picks from that list.
 */
#include "game/venue/traffic/ways.h"

#include "engine/core/run_state.h"

namespace fh {
namespace {

RunState<std::vector<Ref<CarWay>>> car_ways;

}  // namespace

const std::vector<Ref<CarWay>>& CarWay::CarWays() { return *car_ways; }

void CarWay::Describe(Fields& fields) {
  FIELD(index);
  FIELD(wayPoints);
}

void CarWay::OnEnable() { car_ways->emplace_back(this); }

// Later ways move up, so a position in the list does not identify a way for good; Index() does.
void CarWay::OnDisable() { std::erase(*car_ways, this); }

void BusWay::Describe(Fields& fields) {
  FIELD(firstHalfWayPoints);
  FIELD(lastHalfWayPoints);
  FIELD(customerPoints);
}

}  // namespace fh
