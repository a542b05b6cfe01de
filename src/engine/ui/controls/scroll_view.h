// A ScrollView shows a part of its child `content`, clips the rest, and moves it by drags and the wheel. The
// content fills the view across, and is as long as it measures; its anchored position is zero at the top
// left. In a layout a vertical view asks for its content's height but can do with none, so a form grows with
// its list until the screen is full. A horizontal view takes the width that it is given.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"

namespace fh {

// What happens at the content's ends.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };
constexpr auto NamesOf(ScrollMovement) {
  return std::to_array<std::string_view>({"elastic", "clamped", "unrestricted"});
}

class ScrollView final : public UIElement, public DragHandler, public ScrollHandler {
 public:
  void Describe(Fields& fields) override;

  RectTransform& Content() const { return *content; }
  // As anchors count: 0 shows the left or the bottom end, and 1 the right or the top.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  // The content's anchored position at which this child of it lies in the middle of the view.
  Vec2 PositionCentering(const RectTransform& item) const;
  void StopMovement() { velocity_ = 0; }

  void OnCreate() override;
  void OnDisable() override;
  void LateUpdate() override;
  Extent MeasureWidth() override;
  Extent MeasureHeight(float width) override;
  bool ArrangesChildren() const override { return true; }
  void Arrange() override;
  bool TakesDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { is_dragged_ = false; }
  void OnScroll(const PointerEvent& event) override;

  bool horizontal = false;
  ScrollMovement movement = ScrollMovement::Elastic;
  // Without it the content stops with the finger, and the wheel does nothing.
  bool inertia = true;

 private:
  int Axis() const { return horizontal ? 0 : 1; }
  // Distances run from the content's start, the top or the left, to its end.
  float Forward(Vec2 vector) const { return horizontal ? -vector.x : vector.y; }
  float Travelled() const { return Forward(content->AnchoredPosition()); }
  void TravelTo(float distance);
  float Range() const;
  float DistanceOf(Vec2 screen_point) const;
  void Coast(float seconds);

  Ref<RectTransform> content;

  bool is_dragged_ = false;
  bool is_wheeled_ = false;
  float grip_ = 0;
  float last_travelled_ = 0;
  float velocity_ = 0;
};

}  // namespace fh
