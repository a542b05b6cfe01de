// The base of the controls. It dips and darkens under a press and springs back, and is grey while it is not
// interactable; `transition = "none"` leaves its looks alone. A control that is not interactable still
// swallows the presses on it.
#pragma once

#include "engine/tweens/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace fh {

enum class Transition { None, ColorTint };
constexpr auto NamesOf(Transition) { return std::to_array<std::string_view>({"none", "colorTint"}); }

struct StateColors {
  Color normal;
  Color pressed{0.86f, 0.86f, 0.86f};
  Color disabled;

  void Describe(Fields& fields);
};

class Selectable : public UIElement, public PointerHandler {
 public:
  void Describe(Fields& fields) override;

  // Also false inside a group that is not.
  bool IsInteractable() const;
  virtual void SetInteractable(bool value);
  // The share of its size to which a press shrinks it.
  void SetPressScale(float scale) { pressScale = scale; }

  void HandDown(Inherited& inherited) const override;
  // A class that overrides one of these calls it too.
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;

 protected:
  // Tints `targetGraphic`, or else the first graphic on the object.
  virtual void ApplyTint(Color tint);

  Transition transition = Transition::ColorTint;
  bool greyWhenDisabled = true;

 private:
  void SetPressed(bool pressed);
  void ShowState();
  void Spring();

  bool interactable = true;
  StateColors colors;
  float pressScale = 0.93f;
  Ref<Graphic> targetGraphic;
  // Shown only while it is not interactable.
  Ref<Object> disabledLook;

  bool is_held_ = false;
  bool is_pressed_ = false;
  // From a press until the spring has come to rest.
  std::optional<Vec3> rest_scale_;
  Tween spring_;
};

}  // namespace fh
