/*
 * Follows each touch from its beginning to its end and turns it into press, drag, click and scroll
 * calls on objects. Tick passes every touch to Follow, which keeps one Pointer for each. A press
 * goes to the nearest ancestor that takes presses; once the finger strays beyond the tap slack, a
 * drag goes to the nearest that takes that direction, and may end the press. Hits are searched
 * among the screen graphics first and then among the registered raycasters.
 */
#include "engine/ui/event_system.h"

#include <utility>

#include "engine/core/run_state.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace fh {
namespace {

// How far a press may stray and still be a tap, as a share of the screen's shorter side.
constexpr float kTapSlack = 0.02f;

RunState<std::vector<Raycaster*>> raycasters;

// A component that is disabled or of another kind yields null, so callers need one test.
template <class Handler>
Handler* AsRunning(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// Climbs from the object itself to the root and returns the object that bears the handler, not the
// handler.
template <class Handler, class Accepts>
Object* NearestWith(Object* object, Accepts accepts) {
  for (; object != nullptr; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (const Handler* handler = AsRunning<Handler>(*component); handler != nullptr && accepts(*handler))
        return object;
    }
  }
  return nullptr;
}

Object* PressTaker(Object* hit) {
  return NearestWith<PointerHandler>(hit, [](const PointerHandler& handler) { return handler.TakesPress(); });
}

template <class Handler>
void Send(const Ref<Object>& object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  // By index, as a handler may add components.
  for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
    // Both the object and the component's state are looked at afresh on each turn, so a component
    // that an earlier handler has disabled gets no call.
    Component& component = *object->Components()[i];
    if (Handler* handler = AsRunning<Handler>(component))
      Guarded(&component, [&] { (handler->*hook)(event); });
  }
}

bool IsOver(const Ref<Object>& pressed, Vec2 screen_point) {
  // Compares the takers of the press, so a label lying on a button still counts as the button.
  return pressed && pressed == PressTaker(EventSystem::ObjectAt(screen_point));
}

}  // namespace

void Raycaster::OnEnable() { raycasters->push_back(this); }

void Raycaster::OnDisable() { std::erase(*raycasters, this); }

Object* EventSystem::GraphicAt(Vec2 screen_point) {
  Canvas::UpdateAll();
  const std::vector<ShownGraphic> graphics = Canvas::ScreenGraphics();
  // Later graphics are painted over earlier ones, so the search runs backwards to find the topmost
  // first.
  for (auto shown = graphics.rbegin(); shown != graphics.rend(); ++shown) {
    const auto& [graphic, inherited] = *shown;
    if (!graphic->IsRaycastTarget() || !inherited.blocksRaycasts) continue;
    if (inherited.clip && !inherited.clip->Contains(screen_point)) continue;
    if (graphic->GetRectTransform().ContainsScreenPoint(screen_point)) return &graphic->GetObject();
  }
  return nullptr;
}

Object* EventSystem::ObjectAt(Vec2 screen_point) {
  if (Object* graphic = GraphicAt(screen_point)) return graphic;
  // Raycasters are asked in the order in which they were enabled, and the first hit wins.
  for (const Raycaster* raycaster : *raycasters) {
    if (Object* behind = raycaster->ObjectAt(screen_point)) return behind;
  }
  return nullptr;
}

Object* EventSystem::PressTargetAt(Vec2 screen_point) {
  Object* hit = ObjectAt(screen_point);
  Object* handler = PressTaker(hit);
  // Where nothing takes the press, the object that was hit is returned itself.
  return handler != nullptr ? handler : hit;
}

bool EventSystem::IsInputOn() { return Instance() && Instance()->IsActiveAndEnabled(); }

bool EventSystem::IsTouchOnInterface(int touch_id) {
  return Instance() && std::ranges::any_of(Instance()->pointers_, [&](const Pointer& pointer) {
           return pointer.id == touch_id && pointer.is_on_interface;
         });
}

void EventSystem::Tick() {
  EventSystem* system = Instance().Get();
  if (system == nullptr) return;
  // Touches are followed even while input is off, so that presses and drags under way get
  // released.
  for (const Touch& touch : Input::Touches()) system->Follow(touch);
  if (Input::Wheel() != 0 && IsInputOn()) {
    const PointerEvent event{.position = Input::WheelPosition(),
                             .scroll = Input::Wheel(),
                             .target = GraphicAt(Input::WheelPosition())};
    Send(NearestWith<ScrollHandler>(event.target.Get(), [](const ScrollHandler&) { return true; }),
         &ScrollHandler::OnScroll, event);
  }
}

void EventSystem::Follow(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    Pointer& pointer = pointers_.emplace_back(touch.id, PointerEvent{touch.position, {}, touch.position});
    // Settled at the start and kept for the whole touch, wherever it moves. It is recorded even
    // while input is off.
    pointer.is_on_interface = GraphicAt(touch.position) != nullptr;
    if (IsInputOn()) Press(pointer);
    return;
  }
  const auto pointer = std::ranges::find(pointers_, touch.id, &Pointer::id);
  if (pointer == pointers_.end()) return;
  pointer->event.position = touch.position;
  pointer->event.delta = touch.delta;
  // Ends the press and the drag without a click. Release empties both references, so coming here
  // again in later frames sends nothing more.
  if (!IsInputOn() || touch.phase == TouchPhase::Cancelled) {
    pointer->event.isDragOrCancel = true;
    Release(*pointer, false);
  } else {
    // Before the release, so that a last movement still reaches the drag.
    if (touch.delta != Vec2{0}) Move(*pointer);
    if (touch.phase == TouchPhase::Ended) Release(*pointer, true);
  }
  if (touch.IsOver()) pointers_.erase(pointer);
}

void EventSystem::Press(Pointer& pointer) {
  pointer.event.target = ObjectAt(pointer.event.position);
  pointer.pressed = PressTaker(pointer.event.target.Get());
  Send(pointer.pressed, &PointerHandler::OnPointerDown, pointer.event);
}

void EventSystem::Move(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  // On a screen of 1920 by 1080 this is 0.02 * 1080 = 21.6 pixels.
  const float slack = kTapSlack * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
  // The flag is set on the first stray, so a touch looks for a drag handler once.
  if (!event.isDragOrCancel && glm::distance(event.position, event.pressPosition) > slack) BeginDrag(pointer);
  Send(pointer.dragged, &DragHandler::OnDrag, event);
  // Enter and exit are sent on a change of side, not on each move.
  if (pointer.pressed && IsOver(pointer.pressed, event.position) != pointer.is_inside) {
    pointer.is_inside = !pointer.is_inside;
    Send(pointer.pressed,
         pointer.is_inside ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit, event);
  }
}

void EventSystem::BeginDrag(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  event.isDragOrCancel = true;
  // The search starts from what was hit, not from the press taker, and asks with the whole way
  // since the press rather than the last step.
  pointer.dragged = NearestWith<DragHandler>(event.target.Get(), [&](const DragHandler& handler) {
    return handler.TakesDrag(event.position - event.pressPosition);
  });
  // With no taker the press lives on, and may still click if it ends over the same control.
  if (!pointer.dragged) return;
  // A scroll view dragged by a button on it takes the press from the button, which gets its
  // pointer-up and no click. A slider that takes both keeps its press.
  if (pointer.dragged != pointer.pressed)
    Send(std::exchange(pointer.pressed, nullptr), &PointerHandler::OnPointerUp, event);
  Send(pointer.dragged, &DragHandler::OnBeginDrag, event);
}

void EventSystem::Release(Pointer& pointer, bool may_click) {
  // Both are emptied before any handler runs, so the pointer holds no press or drag if it is
  // released again.
  const Ref<Object> pressed = std::exchange(pointer.pressed, nullptr);
  const Ref<Object> dragged = std::exchange(pointer.dragged, nullptr);
  // A control shrinks while it is pressed, so a press near its edge counts for as long as it stays put.
  const bool clicks =
      may_click && !dragged && (!pointer.event.isDragOrCancel || IsOver(pressed, pointer.event.position));
  // Up comes before click, so the control has left its pressed state when its click handler runs.
  Send(pressed, &PointerHandler::OnPointerUp, pointer.event);
  if (clicks) Send(pressed, &PointerHandler::OnPointerClick, pointer.event);
  Send(dragged, &DragHandler::OnEndDrag, pointer.event);
}

}  // namespace fh
