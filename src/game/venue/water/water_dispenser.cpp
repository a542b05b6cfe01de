/*
 * Keeps a register of the enabled dispensers by sport and runs a person's visit to one. Dispensers
 * enter and leave the register as they are enabled and disabled, and a visit consults it again on
 * arrival, because things may have changed during the walk.
 */
#include "game/venue/water/water_dispenser.h"

#include "engine/core/run_state.h"
#include "game/presentation/effects/effect_entities.h"
#include "game/presentation/entities/entity_id.h"

namespace fh {
namespace {

constexpr double kDrinkSeconds = 2;
constexpr double kDisappointmentSeconds = 1;

RunState<std::map<SportEnum, std::vector<Ref<WaterDispenser>>>> _waterDispenserDict;

Routine Drink(Ref<Customer> person, SportEnum sport, Vec3 tap, CustomerAction next) {
  // Both must hold: the sport still has a dispenser, and the person stands close to the tap they
  // were sent to. Otherwise they wait one second and show anger, and `next` runs all the same.
  const bool finds_water = WaterDispenser::GetNearest(sport, person->Position()) &&
                           HorizontalDistance(person->Position(), tap) < Constant::Common::Min_Distance;
  if (finds_water) person->SetAnimation("drink");
  co_await Seconds(finds_water ? kDrinkSeconds : kDisappointmentSeconds);
  ShowAutoFollowEffect(finds_water ? EntityId::SmallEffect : EntityId::AngryEffect, person->entityID);
  next(person);
}

}  // namespace

void WaterDispenser::Describe(Fields& fields) {
  FIELD(sportEnum);
  FIELD(customerPoint);
}

void WaterDispenser::OnEnable() { (*_waterDispenserDict)[sportEnum].emplace_back(this); }

// Searches under the present sport, so sportEnum must not change while the dispenser is enabled.
void WaterDispenser::OnDisable() { std::erase((*_waterDispenserDict)[sportEnum], this); }

Ref<WaterDispenser> WaterDispenser::GetNearest(SportEnum sport, Vec3 position) {
  // A sport that was not seen before gets an empty list here.
  const std::vector<Ref<WaterDispenser>>& dispensers = (*_waterDispenserDict)[sport];
  if (dispensers.empty()) return nullptr;
  return std::ranges::min(dispensers, {}, [&](const Ref<WaterDispenser>& dispenser) {
    return glm::distance(dispenser->customerPoint->Position(), position);
  });
}

void WaterDispenser::GoTo(Ref<Customer> person, CustomerAction next) const {
  // Captures copies and not `this`, since the dispenser may be gone on arrival.
  person->SetDestination(*customerPoint, [sport = sportEnum, tap = customerPoint->Position(),
                                          next = std::move(next)](Ref<Customer> drinker) {
    drinker->StartRoutine(Drink(drinker, sport, tap, next));
  });
}

}  // namespace fh
