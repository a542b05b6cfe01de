/*
 * Moves the content along one axis, measured as a distance from its start. While a drag lasts,
 * OnDrag places the content and LateUpdate just measures its speed; afterwards Coast lets that
 * speed decay and pulls an overshoot back. The wheel adds to the same velocity under a stronger
 * friction. The distance itself is not stored but read back from the content's anchored position,
 * so setting that position from elsewhere is respected.
 */
#include "engine/ui/controls/scroll_view.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"

namespace fh {
namespace {

// Rates of exponential decay, a second.
constexpr float kFriction = 2.5f;
constexpr float kWheelFriction = 14;
constexpr float kEdgeFriction = 30;
constexpr float kSpringBack = 12;
constexpr float kVelocityMemory = 20;

constexpr float kWheelStep = 140;
constexpr float kLeastSpeed = 5;
constexpr float kLeastOvershoot = 0.1f;
// How much of a pull past the end the content follows at first. It never leaves the view.
constexpr float kGive = 0.55f;

float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

// Keeps the sign of the pull and flattens towards the view's length. In a view of 500, a pull of
// 100 moves the content 55 / 1.11, about 50, and a pull of 1000 about 262.
float Rubber(float pull, float view_length) {
  return pull * kGive / (1 + std::abs(pull) * kGive / std::max(view_length, 1.f));
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
  FIELD(content);
  FIELD(horizontal);
  FIELD(movement);
  FIELD(inertia);
}

float ScrollView::NormalizedPosition() const {
  RectTransform::UpdateLayouts();
  // Content that fits has no range and counts as being at its start, which gives 0 across and 1
  // down.
  const float share = Range() > 0 ? Travelled() / Range() : 0;
  return horizontal ? share : 1 - share;
}

void ScrollView::SetNormalizedPosition(float position) {
  RectTransform::UpdateLayouts();
  StopMovement();
  TravelTo(Range() * Clamp01(horizontal ? position : 1 - position));
}

Vec2 ScrollView::PositionCentering(const RectTransform& item) const {
  RectTransform::UpdateLayouts();
  // Adds plain offsets, so it holds for content that is neither turned nor scaled. The result is
  // not limited to the range: centring the first item may ask for a place before the start.
  const Vec2 in_content = Vec2(item.GetObject().LocalPosition()) + item.LocalRect().Center();
  const Vec2 in_view = Vec2(content->GetObject().LocalPosition()) + in_content;
  return content->AnchoredPosition() + GetRectTransform().LocalRect().Center() - in_view;
}

void ScrollView::OnCreate() {
  GetObject().GetOrAdd<RectMask>();
  // So that a drag may also start between the items.
  GetObject().GetOrAdd<Graphic>();
}

void ScrollView::OnDisable() {
  UIElement::OnDisable();
  is_dragged_ = false;
  StopMovement();
}

void ScrollView::LateUpdate() {
  const float seconds = Time::RealDelta();
  // The speed below is divided by this time.
  if (seconds <= 0) return;
  if (is_dragged_) {
    const float speed = inertia ? (Travelled() - last_travelled_) / seconds : 0;
    // A running average that forgets at kVelocityMemory: at 60 frames a second about 72% of the
    // old speed stays in each frame. One jerky last frame therefore does not decide the throw.
    velocity_ = Lerp(speed, velocity_, Remaining(kVelocityMemory, seconds));
    last_travelled_ = Travelled();
    return;
  }
  // A new press inside the view catches coasting content, whether or not it becomes a drag.
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began && GetRectTransform().ContainsScreenPoint(touch.position))
      StopMovement();
  }
  Coast(seconds);
}

Extent ScrollView::MeasureWidth() { return horizontal ? Extent{} : content->MeasureWidth(); }

Extent ScrollView::MeasureHeight(float width) {
  // Height is measured at the width the content will really get, which is at least its preferred
  // one.
  if (horizontal) return content->MeasureHeight(std::max(width, content->MeasureWidth().preferred));
  return {0, content->MeasureHeight(width).preferred};
}

void ScrollView::Arrange() {
  const Rect view = GetRectTransform().LocalRect();
  Vec2 size = view.Size();
  const Extent length = horizontal ? content->MeasureWidth() : content->MeasureHeight(view.width);
  size[Axis()] = std::max(size[Axis()], length.preferred);
  // The tops are lined up and the excess hangs below: in a view from 0 to 100, content 300 long is
  // placed at y = -200.
  content->PlaceAt({view.x, view.Max().y - size.y, size.x, size.y});
}

// A drag that sets off sideways is left to a view round this one, if there is any.
bool ScrollView::TakesDrag(Vec2 direction) const {
  return std::abs(direction[Axis()]) >= std::abs(direction[1 - Axis()]) ||
         GetObject().Parent()->GetInParent<ScrollView>() == nullptr;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  is_dragged_ = true;
  is_wheeled_ = false;
  last_travelled_ = Travelled();
  // Measured from where the pointer was before this move, so that the OnDrag that follows also
  // applies the step that started the drag.
  grip_ = Travelled() - DistanceOf(event.position - event.delta);
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!is_dragged_) return;
  const float pulled = grip_ + DistanceOf(event.position);
  const float inside = movement == ScrollMovement::Unrestricted ? pulled : std::clamp(pulled, 0.f, Range());
  const float view_length = GetRectTransform().Size()[Axis()];
  TravelTo(inside + (movement == ScrollMovement::Elastic ? Rubber(pulled - inside, view_length) : 0));
}

void ScrollView::OnScroll(const PointerEvent& event) {
  if (!inertia || is_dragged_) return;
  // The first wheel step after a drag drops the speed of the throw; further steps add up.
  if (!is_wheeled_) StopMovement();
  is_wheeled_ = true;
  // A speed v that decays at rate f covers v / f in all. One wheel unit adds 140 * 14 = 1960,
  // which carries the content close to 140 units.
  velocity_ -= event.scroll * kWheelStep * kWheelFriction;
}

void ScrollView::TravelTo(float distance) {
  content->SetAnchoredPosition(horizontal ? Vec2{-distance, 0} : Vec2{0, distance});
}

float ScrollView::Range() const {
  return std::max((content->Size() - GetRectTransform().Size())[Axis()], 0.f);
}

float ScrollView::DistanceOf(Vec2 screen_point) const {
  return Forward(GetRectTransform().ScreenToLocal(screen_point));
}

void ScrollView::Coast(float seconds) {
  // Negative before the start, positive past the end, and 0 within the range.
  const auto overshoot_at = [&](float distance) {
    return movement == ScrollMovement::Unrestricted ? 0 : distance - std::clamp(distance, 0.f, Range());
  };
  const bool is_outside = overshoot_at(Travelled()) != 0;
  if (velocity_ == 0 && !is_outside) return;

  const float friction = is_outside ? kEdgeFriction : is_wheeled_ ? kWheelFriction : kFriction;
  const float kept = Remaining(friction, seconds);
  // The exact path of a decaying speed over the frame. At speed 100, friction 2.5 and 0.1 s, 0.78
  // of the speed is kept and the content moves 100 * 0.22 / 2.5, about 8.8.
  const float distance = Travelled() + velocity_ * (1 - kept) / friction;
  velocity_ = std::abs(velocity_) < kLeastSpeed ? 0 : velocity_ * kept;

  const float overshoot = overshoot_at(distance);
  const bool springs =
      movement == ScrollMovement::Elastic && !is_wheeled_ && std::abs(overshoot) > kLeastOvershoot;
  if (overshoot != 0 && !springs) StopMovement();
  // Without a spring this lands exactly on the end. With one, an overshoot of 20 shrinks to about
  // 16.4 in a sixtieth of a second.
  TravelTo(distance - overshoot + (springs ? overshoot * Remaining(kSpringBack, seconds) : 0));
}

}  // namespace fh
