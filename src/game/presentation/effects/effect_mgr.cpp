/*
 * Plays named effects by switching ready-made clones on and off; a clone counts as playing while
 * its object is active. EffectMgr makes the clones at creation, below one root object and grouped
 * by name. Play then moves an idle one to the place and starts it.
 */
#include "game/presentation/effects/effect_mgr.h"

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace fh {
namespace {

constexpr double kShortestGapSeconds = 0.2;

}  // namespace

void EffectController::Describe(Fields& fields) {
  FIELD(poolNumber);
  FIELD(durationMax);
}

// Switched off and on because enabling is what starts the particles; an active object would not
// start over. The time is counted afresh too: with durationMax 4, an effect restarted after 3
// seconds stops 4 seconds from then.
void EffectController::Play() {
  GetObject().SetActive(false);
  GetObject().SetActive(true);
  RestartTimer("Stop", durationMax, [this] { GetObject().SetActive(false); });
}

void EffectMgr::Describe(Fields& fields) { FIELD(effectList); }

void EffectMgr::OnCreate() {
  Singleton::OnCreate();
  Object& root = Object::Create("RootEffect");
  for (const Ref<EffectController>& original : effectList) {
    for (int i = 0; i < original->poolNumber; ++i) {
      // Inactive clones are also idle ones, so all of them can be taken from the start.
      Object& copy = original->GetObject().CloneInactive(&root);
      effects[copy.Name()].emplace_back(copy.Require<EffectController>());
    }
  }
}

void EffectMgr::Play(std::string_view effectName, Vec3 position) {
  // The gap is shared by all names. After a play at 10.0 seconds, a call at 10.1 is dropped and
  // one at 10.25 goes through. A dropped call leaves lastTime as it was, so a steady rush is
  // thinned out and not silenced.
  if (lastTime && Time::RealNow() - *lastTime < kShortestGapSeconds) return;
  lastTime = Time::RealNow();
  const auto found = effects.find(effectName);
  if (found == effects.end()) {
    Log::Error("Error effect name :{}", effectName);
    return;
  }
  const std::vector<Ref<EffectController>>& instances = found->second;
  const auto idle = std::ranges::find_if_not(instances, &EffectController::IsPlaying);
  // There is a first instance, because a name enters the map only together with a clone.
  EffectController& effect = idle != instances.end() ? **idle : *instances.front();
  effect.GetObject().SetPosition(position);
  effect.Play();
}

}  // namespace fh
