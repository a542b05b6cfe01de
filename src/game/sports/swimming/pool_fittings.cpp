/*
 * Shows or hides each fitting according to whether the pool's place with the same id is open, and
 * makes a springboard bounce with the dive at that place. A fitting checks when it is enabled and
 * again on every SpringboardShowEventArgs. A springboard also takes the start and end of a dive
 * from SpringboardAnimationShowEventArgs, and its refresh asks the pool for a dive already under
 * way.
 */
#include "game/sports/swimming/pool_fittings.h"

#include "engine/animation/animator.h"
#include "game/foundation/registry/game_entry.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/sports/sport_events.h"
#include "game/sports/swimming/swimming_sport.h"

namespace fh {
namespace {

constexpr char kAtRest[] = "Empty";
constexpr float kSettleSeconds = 0.3f;

Ref<BaseSport> Pool() { return GameEntry::SportsMgr().GetSport(SportEnum::Swimming); }

}  // namespace

void PoolFitting::Describe(Fields& fields) {
  FIELD(id);
  FIELD(showObj);
}

void PoolFitting::OnEnable() {
  RefreshShowObj();
  GameEntry::Event().Subscribe<SpringboardShowEventArgs>(this, [this](const auto&) { RefreshShowObj(); });
}

// Drops the springboard's own subscription too, so Springboard needs no override.
void PoolFitting::OnDisable() { GameEntry::Event().UnsubscribeAll(this); }

void PoolFitting::RefreshShowObj() { showObj->SetActive(Pool() && Pool()->CheckSportPointOpen(id)); }

void Springboard::Describe(Fields& fields) {
  fields.Add("boardId", id);
  FIELD(showObj);
  FIELD(animator);
  FIELD(animationName);
}

void Springboard::OnEnable() {
  PoolFitting::OnEnable();
  GameEntry::Event().Subscribe<SpringboardAnimationShowEventArgs>(this, [this](const auto& dive) {
    if (dive.BoardId == id) BounceFrom(dive.Time);
  });
}

void Springboard::RefreshShowObj() {
  // Comes first because BounceFrom does nothing while showObj is inactive.
  PoolFitting::RefreshShowObj();
  if (!Pool()) return;
  for (const Ref<BaseSportPoint>& place : Pool()->OpendSportPoints()) {
    // Joins a running dive midway, say at 1.5 seconds; the -1 of an idle place brings the board to
    // rest.
    if (place->Id() == id) BounceFrom(place.As<SwimmingSportPoint>()->GetAnimationedTime());
  }
}

void Springboard::BounceFrom(float seconds) const {
  if (!showObj->IsActiveSelf()) return;
  if (seconds < 0) {
    animator->CrossFade(kAtRest, kSettleSeconds);
  } else {
    animator->Play(animationName, seconds);
  }
}

}  // namespace fh
