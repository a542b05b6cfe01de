// A Component gives an object behaviour. It is created when its object first becomes active, with its fields
// already bound; then enabled; and started before its first update. Its routines and timers end with it, and
// an exception that leaves one of its hooks is logged and ends only that call.
#pragma once

#include <string_view>

#include "engine/core/guard.h"
#include "engine/core/ref.h"
#include "engine/objects/fields.h"
#include "engine/objects/object.h"
#include "engine/routines/routine.h"

namespace fh {

class Component : public Referable {
 public:
  // Lists the fields and handlers that a template may set and that a copy takes over; see fields.h.
  virtual void Describe(Fields&) {}

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void Update() {}
  // After every update, routine, tween, walk and animation of the frame.
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Only for a component that was created.
  virtual void OnDestroy() {}
  // The object has another parent, or another place among its siblings. Also before the component is created.
  virtual void OnMovedInTree() {}

  // These reach every created component whose object is active.
  virtual void OnAppFocus(bool /*has_focus*/) {}
  virtual void OnAppPause(bool /*is_paused*/) {}
  virtual void OnAppQuit() {}

  Object& GetObject() const { return *object_; }
  const ComponentType& Type() const { return *type_; }

  bool IsEnabled() const { return is_enabled_; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return is_running_; }

  // Runs the routine to its first wait at once. On an inactive object it is refused, with an error.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Timers of one name may run side by side; cancelling the name cancels them all.
  void StartTimer(std::string_view name, double delay, Action action);
  void RepeatTimer(std::string_view name, double first_delay, double period, Action action);
  // Cancels the name, then starts it.
  void RestartTimer(std::string_view name, double delay, Action action);
  void CancelTimer(std::string_view name);
  void CancelAllTimers();
  bool HasTimer(std::string_view name) const;

 private:
  friend class Object;
  friend class World;

  void CreateIfActive();
  void RefreshEnabled();

  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  // Its places in the world's three per-frame lists, or -1.
  int start_slot_ = -1;
  int update_slot_ = -1;
  int late_update_slot_ = -1;
  bool is_enabled_ = true;
  bool is_created_ = false;
  bool is_running_ = false;
  bool is_started_ = false;
  bool has_routines_ = false;
};

}  // namespace fh
