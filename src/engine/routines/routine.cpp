/*
 * Runs coroutines as stacks of frames: awaiting a Routine pushes its frame onto the caller's run,
 * and awaiting a Wait puts the whole run to sleep. Start runs a routine at once up to its first
 * wait, and Tick resumes those that are due. Stopping only marks a run; Sweep destroys it later.
 */
#include "engine/routines/routine.h"

#include <memory>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/objects/component.h"
#include "engine/time/time.h"

namespace fh {

// One started routine, with the stack of routines that it is awaiting.
class RoutineRun : public Referable {
 public:
  RoutineRun(Component& owner, Routine routine) : owner_(owner), routine_(std::move(routine)) {
    Push(routine_.frame_);
  }

  bool IsOver() const { return !owner_; }
  bool BelongsTo(const Component& component) const { return owner_ == &component; }
  // A wait of 0.5 begun in frame 10 at time 2.0 ends at the first Tick from frame 11 on with the
  // time at 2.5 or later; even a wait of 0 lasts into another frame.
  bool IsDue(std::int64_t frame, double now) const { return frame > wait_frame_ && now >= due_; }

  void Push(Routine::Frame frame) {
    frame.promise().run = this;
    stack_.push_back(frame);
  }

  void Sleep(const Wait& wait) {
    is_waiting_ = true;
    wait_frame_ = Time::Frame();
    due_ = Time::Now() + wait.seconds;
  }

  void Stop() {
    owner_ = nullptr;
    ExpireReferences();
  }

  void Resume() {
    const Component* owner = owner_.Get();
    is_waiting_ = false;
    while (!is_waiting_ && !stack_.empty()) {
      // A copy, since resuming may push a frame and move the stack's storage.
      const Routine::Frame innermost = stack_.back();
      innermost.resume();
      if (innermost.done()) stack_.pop_back();
    }
    if (is_waiting_) return;
    Stop();
    // The outermost routine has no caller to await its result, so that is done here, with the
    // owner fetched before Stop cleared it.
    Guarded(owner, [this] { routine_.await_resume(); });
  }

 private:
  Ref<Component> owner_;
  Routine routine_;
  std::vector<Routine::Frame> stack_;
  double due_ = 0;
  std::int64_t wait_frame_ = 0;
  bool is_waiting_ = false;
};

namespace {

RunState<std::vector<std::unique_ptr<RoutineRun>>> runs;

Routine WaitWhileRunning(RoutineHandle handle) {
  while (handle.IsRunning()) co_await NextFrame();
}

}  // namespace

void Routine::await_suspend(Frame caller) { caller.promise().run->Push(frame_); }

void Wait::await_suspend(Routine::Frame frame) const { frame.promise().run->Sleep(*this); }

void RoutineHandle::Stop() const {
  if (run_) run_->Stop();
}

Routine RoutineHandle::Finished() const { return WaitWhileRunning(*this); }

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  RoutineRun& run = *runs->emplace_back(std::make_unique<RoutineRun>(owner, std::move(routine)));
  const RoutineHandle handle(run);
  run.Resume();
  return handle;
}

void Routines::StopAll(const Component& owner) {
  for (const auto& run : *runs) {
    if (run->BelongsTo(owner)) run->Stop();
  }
}

void Routines::Tick() {
  const std::int64_t frame = Time::Frame();
  const double now = Time::Now();
  // By index, as a resumed routine may start others and so make the vector grow.
  for (std::size_t i = 0; i < runs->size(); ++i) {
    RoutineRun& run = *(*runs)[i];
    if (run.IsDue(frame, now) && !run.IsOver()) run.Resume();
  }
}

// Destroys coroutine frames, so it must not be called from inside a running routine.
void Routines::Sweep() {
  std::erase_if(*runs, [](const auto& run) { return run->IsOver(); });
}

}  // namespace fh
