// A Routine is a function that waits across frames. It does nothing until a component starts it or another
// routine awaits it; it ends with that component, and when the component's object is deactivated.
//
//   Routine Door::Swing() {
//     co_await Seconds(0.5f);
//     while (IsBlocked()) co_await NextFrame();
//     co_await Close();  // another Routine, run as a part of this one
//   }
//
// Take parameters by value, as a Ref where they are components. A routine is never a capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/ref.h"

namespace fh {

class Component;
class RoutineRun;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineRun* run = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Frame caller);
  void await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
  }

 private:
  friend class RoutineRun;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Every wait lasts until the next frame at least.
struct Wait {
  double seconds;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}
};

inline Wait NextFrame() { return {0}; }
inline Wait Seconds(double seconds) { return {seconds}; }

// A started routine. A default one, and one whose routine is over, is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const { return static_cast<bool>(run_); }
  // From inside the routine itself, it runs on to its next wait and ends there.
  void Stop() const;
  // `co_await handle.Finished()` waits for a routine that runs on another component, however it ends.
  Routine Finished() const;

 private:
  friend class Routines;
  explicit RoutineHandle(Ref<RoutineRun> run) : run_(run) {}

  Ref<RoutineRun> run_;
};

// The scheduler. Game code reaches it through Component.
class Routines {
 public:
  static RoutineHandle Start(Component& owner, Routine routine);
  static void StopAll(const Component& owner);
  static void Tick();
  // Frees what stopped routines hold. Their locals may point into components, so it comes before those go.
  static void Sweep();
};

}  // namespace fh
