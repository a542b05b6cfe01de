/*
 * Runs an athlete's endless round of rest and play. FamousGoToRest starts the clock and the
 * FamousRest routine, which strolls, drinks and, once the rest is over, asks the sport for a
 * place. A drink or a game ends the routine; the callback from the water starts it again with the
 * clock still running. At most one such routine is held, in restCoroutine.
 */
#include "game/venue/famous/base_famous.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/time/time.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/sport_info_rows.h"
#include "game/sports/building/base_sport.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {
namespace {

constexpr int kThirstPercent = 20;
constexpr int kPosePercent = 50;
// Waited after the sport refuses a place. Usually a stroll of several seconds follows before the
// next try.
constexpr double kNoPlaceSeconds = 0.2;
constexpr int kShortestStroll = 5;
constexpr int kLongestStroll = 9;

}  // namespace

void BaseFamous::Describe(Fields& fields) {
  Customer::Describe(fields);
  FIELD(showEffect);
}

Ref<BaseSport> BaseFamous::Sport() const { return GameEntry::SportsMgr().GetSport(SportEnum()); }

void BaseFamous::SetFamousPosition() {
  if (Sport()) PlaceAt(Sport()->FamousRestPoints().at(0)->Position());
}

const DRFamous* BaseFamous::Row() const { return Table<DRFamous>().GetDataRow(SportNumber(SportEnum())); }

void BaseFamous::FamousGoToRest() {
  // Without a row or a built sport the athlete stays where they stand, idle.
  if (Row() == nullptr || !Sport()) return;
  // Set here and not in RestartRest, so that a drink counts as rest. With a rest of 60 seconds and
  // a return from the water after 40, 20 remain.
  _restTime = Time::Now();
  famousState = FamousState::WalkRandom;
  RestartRest();
}

void BaseFamous::RestartRest() {
  // Tested again because the water callback comes later, when the sport may no longer be there.
  if (Row() == nullptr || !Sport()) return;
  restCoroutine.Stop();
  restCoroutine = StartRoutine(FamousRest(Sport(), Row()->RestTime));
}

bool BaseFamous::FamousGoToDoSport() {
  // The place is asked for first. On a refusal nothing has changed, and a rest under way goes on.
  if (!Sport() || !Sport()->GoToByFamous(this)) return false;
  std::exchange(restCoroutine, {}).Stop();
  famousState = FamousState::Sport;
  return true;
}

Routine BaseFamous::FamousRest(Ref<BaseSport> sport, int rest_seconds) {
  const auto back_from_water = [this](Ref<Customer>) { RestartRest(); };
  for (;;) {
    // Looked at only between activities, so a game can start late: with a rest of 30 seconds, a
    // stroll of 7 begun at second 28 delays the question to second 35.
    if (Time::Now() - _restTime >= rest_seconds) {
      if (FamousGoToDoSport()) co_return;
      co_await Seconds(kNoPlaceSeconds);
    }
    // After a drink the state is still WaterDispenser, which forces a stroll first, so two drinks
    // never follow each other directly. If the dispenser refuses, the loop rolls again at once.
    if (famousState == FamousState::WaterDispenser || !Random::Chance(kThirstPercent)) {
      famousState = FamousState::WalkRandom;
      SetDestination(Random::Pick(sport->FamousRestPoints())->Position());
      co_await Seconds(Random::Int(kShortestStroll, kLongestStroll + 1));
    } else if (sport->FamousGoToWaterDispenser(this, back_from_water)) {
      famousState = FamousState::WaterDispenser;
      co_return;
    }
  }
}

// The pose is rolled anew on each call, and the agent is stopped whichever animation comes up.
void ArrowFamous::SetIdle() {
  if (!GetObject().IsActive()) return;
  SetAnimation(Random::Chance(kPosePercent) ? "stand" : Constant::CustomerAnimation::Idle);
  NavMeshAgent().Stop();
}

}  // namespace fh
