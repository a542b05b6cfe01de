/*
 * Keeps all timers in one list and runs the actions of those that are due. Start only appends and
 * the cancelling calls only empty a timer's owner; entries leave the list at the end of Tick. That
 * lets an action start or cancel timers, its own included, while Tick walks the list.
 */
#include "engine/time/timers.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/time/time.h"

namespace fh {
namespace {

struct Timer {
  Ref<Referable> owner;  // Empty once the timer is over.
  std::string name;
  double due;
  double period;
  std::int64_t start_frame;
  Action action;

  bool Is(const Referable& other, std::string_view other_name) const {
    return owner == &other && name == other_name;
  }
};

// Held by pointer, since an action may start timers while it runs.
RunState<std::vector<std::unique_ptr<Timer>>> timers;

}  // namespace

// Does not replace a timer of the same owner and name: both run, and Cancel ends both.
void Timers::Start(Referable& owner, std::string_view name, double delay, double period, Action action) {
  timers->push_back(std::make_unique<Timer>(
      Timer{owner, std::string(name), Time::Now() + delay, period, Time::Frame(), std::move(action)}));
}

void Timers::Cancel(const Referable& owner, std::string_view name) {
  for (const auto& timer : *timers) {
    if (timer->Is(owner, name)) timer->owner = nullptr;
  }
}

void Timers::CancelAll(const Referable& owner) {
  for (const auto& timer : *timers) {
    if (timer->owner == &owner) timer->owner = nullptr;
  }
}

bool Timers::IsPending(const Referable& owner, std::string_view name) {
  return std::ranges::any_of(*timers, [&](const auto& timer) { return timer->Is(owner, name); });
}

void Timers::Tick() {
  const double now = Time::Now();
  // Goes by index and reads the size anew, since an action may append. A timer started that way is
  // reached in this same pass, and the check of its start frame holds it back.
  for (std::size_t i = 0; i < timers->size(); ++i) {
    Timer& timer = *(*timers)[i];
    if (timer.due > now || !timer.owner || timer.start_frame == Time::Frame()) continue;
    const Referable* owner = timer.owner.Get();
    if (timer.period > 0) {
      // Missed periods are not made up one by one. Due at 1.0 with a period of 0.1, a tick at 1.25
      // makes it due at 1.25, so it fires once more on the next tick and is then due at least 0.1
      // after 1.25.
      timer.due = std::max(timer.due + timer.period, now);
    } else {
      // Ended before the action runs, so that IsPending is already false there and the action may
      // start the name again.
      timer.owner = nullptr;
    }
    Guarded(owner, timer.action);
  }
  std::erase_if(*timers, [](const auto& timer) { return !timer->owner; });
}

}  // namespace fh
