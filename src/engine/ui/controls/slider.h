// A Slider shows a value by anchoring `fill` over that share of its parent, from the left, and `handle` at
// that share of its own. With `interactable = false` it is a bar, and leaves presses to whatever it lies in.
#pragma once

#include "engine/ui/controls/selectable.h"

namespace fh {

class Slider : public Selectable, public DragHandler {
 public:
  Slider() { transition = Transition::None; }
  void Describe(Fields& fields) override;

  float GetValue() const { return value; }
  // Kept within the range. A change calls `onValueChanged` with the new value.
  void SetValue(float wanted);

  void OnEnable() override;
  bool TakesPress() const override { return IsInteractable(); }
  bool TakesDrag(Vec2) const override { return IsInteractable(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void ShowValue();

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  Ref<RectTransform> fill;
  Ref<RectTransform> handle;
  Callback onValueChanged;
};

}  // namespace fh
