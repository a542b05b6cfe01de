// The EventSystem turns touches and the wheel into pointer events: for the topmost graphic on the screen, or
// else for what a Raycaster finds behind the interface. The world needs one; while it is disabled nothing
// hears of the pointer, and presses under way end without a click.
#pragma once

#include <vector>

#include "engine/objects/singleton.h"
#include "engine/ui/pointer_events.h"

namespace fh {

struct Touch;

// Finds objects behind the interface, while it is enabled.
class Raycaster : public Component {
 public:
  virtual Object* ObjectAt(Vec2 screen_point) const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

class EventSystem final : public Singleton<EventSystem> {
 public:
  // These three answer whether or not input is on.
  static Object* GraphicAt(Vec2 screen_point);
  static Object* ObjectAt(Vec2 screen_point);
  // The object whose handlers would get a press here; without any, the object that would swallow it.
  static Object* PressTargetAt(Vec2 screen_point);

  static bool IsInputOn();
  // Whether this touch began on a graphic, so that whoever reads Input itself can leave it alone.
  static bool IsTouchOnInterface(int touch_id);

  static void Tick();

 private:
  struct Pointer {
    int id;
    PointerEvent event;
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool is_on_interface = false;
    bool is_inside = true;
  };

  static void Press(Pointer& pointer);
  static void Move(Pointer& pointer);
  static void BeginDrag(Pointer& pointer);
  static void Release(Pointer& pointer, bool may_click);
  void Follow(const Touch& touch);

  std::vector<Pointer> pointers_;
};

}  // namespace fh
