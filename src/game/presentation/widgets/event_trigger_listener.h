// Turns the pointer events of an object into signals that carry the object.
#pragma once

#include "engine/core/signal.h"
#include "engine/objects/component.h"
#include "engine/ui/pointer_events.h"

namespace fh {

// Passes each pointer or drag callback through Relay to the signal of its kind. Get adds the
// component on first use, so callers that ask for the same object share one listener and its
// signals. A subscriber that leaves must unsubscribe from that shared listener, as others may
// still use it.
class EventTriggerListener : public Component, public PointerHandler, public DragHandler {
 public:
  static EventTriggerListener& Get(Object& object) { return object.GetOrAdd<EventTriggerListener>(); }

  // The event being passed on.
  const PointerEvent& Event() const { return event_; }

  void OnPointerDown(const PointerEvent& event) override { Relay(onDown, event); }
  void OnPointerUp(const PointerEvent& event) override { Relay(onUp, event); }
  void OnPointerClick(const PointerEvent& event) override { Relay(onClick, event); }
  void OnPointerEnter(const PointerEvent& event) override { Relay(onEnter, event); }
  void OnPointerExit(const PointerEvent& event) override { Relay(onExit, event); }
  void OnBeginDrag(const PointerEvent& event) override { Relay(onDragStart, event); }
  void OnDrag(const PointerEvent& event) override { Relay(onDrag, event); }
  void OnEndDrag(const PointerEvent& event) override { Relay(onEndDrag, event); }

  Signal<Object&> onClick, onDown, onEnter, onExit, onUp, onDrag, onEndDrag, onDragStart;

 private:
  void Relay(const Signal<Object&>& signal, const PointerEvent& event) {
    // Stored before the signal goes out, because handlers receive just the object and read
    // positions from Event(). The copy stays until the next event of any kind replaces it.
    event_ = event;
    signal.Emit(GetObject());
  }

  PointerEvent event_;
};

}  // namespace fh
