/*
 * Tracks whether a control is held and whether it looks pressed, and shows that by tint and scale.
 * Pointer events set the two flags; SetPressed acts on a real change by refreshing the tint and
 * starting a scale tween. The resting scale is remembered while a tween may be under way, so that
 * the control can return to it exactly.
 */
#include "engine/ui/controls/selectable.h"

#include <utility>

#include "engine/ui/canvas.h"

namespace fh {
namespace {

constexpr float kDipSeconds = 0.06f;
constexpr float kSpringSeconds = 0.4f;

}  // namespace

void StateColors::Describe(Fields& fields) {
  FIELD(normal);
  FIELD(pressed);
  FIELD(disabled);
}

void Selectable::Describe(Fields& fields) {
  FIELD(interactable);
  FIELD(transition);
  FIELD(colors);
  FIELD(greyWhenDisabled);
  FIELD(pressScale);
  OPTIONAL_FIELD(targetGraphic);
  OPTIONAL_FIELD(disabledLook);
}

bool Selectable::IsInteractable() const { return interactable && InheritedBy(GetObject()).interactable; }

void Selectable::SetInteractable(bool value) {
  if (std::exchange(interactable, value) == value) return;
  SetPressed(false);
  // Needed besides SetPressed, which returns early when the control was not pressed.
  ShowState();
}

void Selectable::HandDown(Inherited& inherited) const {
  // Adds to what came from above, so an interactable control inside a grey one stays grey.
  inherited.isGrey |= !interactable && greyWhenDisabled && transition != Transition::None;
}

void Selectable::OnEnable() {
  UIElement::OnEnable();
  ShowState();
}

void Selectable::OnDisable() {
  UIElement::OnDisable();
  // Set directly rather than through SetPressed, which would start a tween on a control that is
  // going away. The scale is put back at once instead.
  is_held_ = is_pressed_ = false;
  spring_.Kill();
  if (rest_scale_) GetObject().SetLocalScale(*std::exchange(rest_scale_, std::nullopt));
}

void Selectable::OnPointerDown(const PointerEvent&) {
  is_held_ = IsInteractable();
  SetPressed(is_held_);
}

void Selectable::OnPointerUp(const PointerEvent&) {
  is_held_ = false;
  SetPressed(false);
}

void Selectable::OnPointerExit(const PointerEvent&) { SetPressed(false); }

// The hold outlasts an exit, so a finger that slides off and returns presses the control again.
// One that was pressed down elsewhere does not.
void Selectable::OnPointerEnter(const PointerEvent&) { SetPressed(is_held_ && interactable); }

void Selectable::ApplyTint(Color tint) {
  if (Graphic* graphic = targetGraphic ? targetGraphic.Get() : GetObject().Get<Graphic>())
    graphic->SetTint(tint);
}

void Selectable::SetPressed(bool pressed) {
  if (std::exchange(is_pressed_, pressed) == pressed) return;
  ShowState();
  if (transition != Transition::None && pressScale != 1) Spring();
}

void Selectable::ShowState() {
  if (disabledLook) disabledLook->SetActive(!interactable);
  if (transition == Transition::ColorTint)
    ApplyTint(!interactable ? colors.disabled : is_pressed_ ? colors.pressed : colors.normal);
}

void Selectable::Spring() {
  // Taken just when no spring is pending. A second press in mid-spring would otherwise record a
  // half-shrunk scale as the resting one, and the control would creep smaller.
  if (!rest_scale_) rest_scale_ = GetObject().LocalScale();
  spring_.Kill();
  spring_ = is_pressed_ ? Tween::Scale(GetObject(), *rest_scale_ * pressScale, kDipSeconds)
                        : Tween::Scale(GetObject(), *rest_scale_, kSpringSeconds)
                              .SetEase(Ease::OutElastic)
                              .OnComplete([this] { rest_scale_.reset(); });
  spring_.SetRealTime();
}

}  // namespace fh
