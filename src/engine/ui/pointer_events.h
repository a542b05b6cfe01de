// A component hears of the pointer by also deriving from one of these. An event goes to the nearest object,
// at or above the one that was hit, that has an enabled component of that kind, and there to all of them.
#pragma once

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace fh {

class Object;

// Points are screen pixels from the bottom left.
struct PointerEvent {
  Vec2 position{};
  Vec2 delta{};
  Vec2 pressPosition{};
  // Notches of the wheel, away from the player.
  float scroll = 0;
  // What was under the press.
  Ref<Object> target;
  // The pointer has strayed from the press, or the press was taken away: its release is no tap.
  bool isDragOrCancel = false;
};

class PointerHandler {
 public:
  // If not, the next handler above is asked.
  virtual bool TakesPress() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every OnPointerDown while the component is enabled: on release, wherever that is, and also when a
  // drag handler above takes the pointer over or input is switched off.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, for a release over the pressed object.
  virtual void OnPointerClick(const PointerEvent&) {}
  // The held pointer has left the pressed object, or come back.
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

class DragHandler {
 public:
  // Whether it wants a drag that sets off this way; if not, the next handler above is asked.
  virtual bool TakesDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class ScrollHandler {
 public:
  virtual void OnScroll(const PointerEvent&) = 0;

 protected:
  ~ScrollHandler() = default;
};

}  // namespace fh
