// Looks that any button can carry beside its own.
#pragma once

#include "engine/objects/component.h"
#include "engine/tweens/tween.h"
#include "engine/ui/pointer_events.h"

namespace fh {

class Graphic;
class Selectable;

// Shrinks its object under a press and bounces it on release, in place of a control's own spring.
class ButtonAnimation : public Component, public PointerHandler {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  Vec3 _originalScale{1};
  bool _isPressed = false;
  Ref<Selectable> _selectable;
  Tween bounce_;
};

// Pulses an image's colour to draw attention.
class ButtonShinning : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsShinning() const { return sequence.IsActive(); }
  void StartShinning();
  void StopShinning();

 private:
  Ref<Graphic> _image;
  Color _deepColor{0.7f, 0.7f, 0.7f};
  Color _normalColor;
  Tween sequence;
};

// Covers a video button with a copy of the main screen's waiting indicator if no video is ready when the
// component is enabled.
class BtnLoading : public Component {
 public:
  void OnEnable() override { UpdateReady(); }
  void UpdateReady();
  void ShowLoading() { SetEnabled(true); }
  void HiddenLoading();

 private:
  Ref<Object> loadingObj;
};

}  // namespace fh
