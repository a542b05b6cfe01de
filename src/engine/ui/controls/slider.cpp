/*
 * Links a value in a range to a share of a rail, in both directions. A press or drag turns the
 * pointer's place into a value through SetValue, which limits it and, on a change, redraws the bar
 * before calling the handler.
 */
#include "engine/ui/controls/slider.h"

#include <cmath>
#include <utility>

namespace fh {

void Slider::Describe(Fields& fields) {
  Selectable::Describe(fields);
  FIELD(value);
  FIELD(minValue);
  FIELD(maxValue);
  OPTIONAL_FIELD(fill);
  OPTIONAL_FIELD(handle);
  FIELD(onValueChanged);
}

void Slider::SetValue(float wanted) {
  // A share of nothing, 0 / 0, is an empty bar.
  const float allowed = std::isnan(wanted) ? minValue : std::max(std::min(wanted, maxValue), minValue);
  if (std::exchange(value, allowed) == allowed) return;
  ShowValue();
  onValueChanged(double{value});
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  // A press sets the value straight away, without waiting for a movement.
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  // The handle is anchored to a share of its parent, so the pointer is measured along that same
  // rectangle.
  const RectTransform* rail = handle ? RectTransform::Of(handle->GetObject().Parent()) : nullptr;
  if (rail == nullptr) rail = &GetRectTransform();
  const Rect area = rail->LocalRect();
  // The share may fall outside 0 to 1, as SetValue limits the result. On a rail from x = -50 and
  // 200 wide, a pointer at 0 gives 50 / 200 = 0.25.
  SetValue(Lerp(minValue, maxValue, (rail->ScreenToLocal(event.position).x - area.x) / area.width));
}

void Slider::ShowValue() {
  // An empty or reversed range shows as 0 instead of being divided by.
  const float share = maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
  if (fill) {
    fill->SetAnchors({0, 0}, {share, 1});
    fill->GetObject().SetActive(share > 0);
  }
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace fh
