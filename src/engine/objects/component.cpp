/*
 * Drives a component's life: RefreshEnabled compares whether it should run now with whether it
 * did, and calls OnEnable or OnDisable only when that changes. Timers and routines are passed on
 * with the component as their owner.
 */
#include "engine/objects/component.h"

#include "engine/core/log.h"
#include "engine/objects/world.h"
#include "engine/time/timers.h"

namespace fh {

void Component::SetEnabled(bool enabled) {
  is_enabled_ = enabled;
  RefreshEnabled();
}

void Component::CreateIfActive() {
  if (is_created_ || !object_->IsActive()) return;
  // Set before the hook, so that a nested call cannot run OnCreate twice.
  is_created_ = true;
  Guarded(this, [this] { OnCreate(); });
}

void Component::RefreshEnabled() {
  const bool running = is_created_ && is_enabled_ && object_->IsActive();
  // The new state is stored before a hook runs, so a hook that calls SetEnabled meets the updated
  // flag instead of repeating itself.
  if (std::exchange(is_running_, running) == running) return;
  if (running) {
    World::Schedule(*this);
    Guarded(this, [this] { OnEnable(); });
  } else {
    World::Unschedule(*this);
    Guarded(this, [this] { OnDisable(); });
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->IsActive()) {
    Log::Error("{} ({}): a routine cannot start on an inactive object", object_->Path(), type_->name);
    return {};
  }
  // Set first, because the routine runs to its first wait inside Start and may itself call
  // StopAllRoutines.
  has_routines_ = true;
  return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(has_routines_, false)) Routines::StopAll(*this);
}

void Component::StartTimer(std::string_view name, double delay, Action action) {
  Timers::Start(*this, name, delay, 0, std::move(action));
}

void Component::RepeatTimer(std::string_view name, double first_delay, double period, Action action) {
  Timers::Start(*this, name, first_delay, period, std::move(action));
}

void Component::RestartTimer(std::string_view name, double delay, Action action) {
  CancelTimer(name);
  StartTimer(name, delay, std::move(action));
}

void Component::CancelTimer(std::string_view name) { Timers::Cancel(*this, name); }

void Component::CancelAllTimers() { Timers::CancelAll(*this); }

bool Component::HasTimer(std::string_view name) const { return Timers::IsPending(*this, name); }

}  // namespace fh
