/*
 * Gives buttons three independent looks: a bounce under the finger, a pulse of colour and a
 * waiting cover. The bounce and the pulse each keep their tween, so that a later call can stop it.
 * The cover is cloned when first needed, and from then on is only shown or hidden.
 */
#include "game/presentation/widgets/button_effects.h"

#include <utility>

#include "engine/ui/controls/selectable.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/mainscreen/hud/hud_form.h"

namespace fh {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kBounceScale = 1.1f;
constexpr float kBounceStepSeconds = 0.05f;
constexpr float kPulseStepSeconds = 0.5f;

}  // namespace

void ButtonAnimation::OnCreate() {
  _originalScale = GetObject().LocalScale();
  _selectable = GetObject().Get<Selectable>();
  // Makes the control's own press scale neutral, since both would set the scale of the same
  // object.
  if (_selectable) _selectable->SetPressScale(1);
}

void ButtonAnimation::OnEnable() {
  _isPressed = false;
  // Disabling in mid-press can leave the object at 0.9 of its size, so each enabling starts again
  // from the recorded scale.
  GetObject().SetLocalScale(_originalScale);
}

void ButtonAnimation::OnDisable() {
  bounce_.Kill();
  Tween::KillAll(GetObject());
}

void ButtonAnimation::OnPointerDown(const PointerEvent&) {
  if (_isPressed || (_selectable && !_selectable->IsInteractable())) return;
  _isPressed = true;
  bounce_.Kill();
  bounce_ = Tween::Scale(GetObject(), _originalScale * kPressedScale, kBounceStepSeconds);
}

void ButtonAnimation::OnPointerUp(const PointerEvent&) {
  // Only an accepted press is answered, so releasing a button that could not be used gives no
  // bounce. The bounce goes to 1.1 in 0.05 seconds and back to 1 in another 0.05.
  if (!std::exchange(_isPressed, false)) return;
  bounce_.Kill();
  bounce_ = Tween::Sequence(this)
                .Append(Tween::Scale(GetObject(), _originalScale * kBounceScale, kBounceStepSeconds))
                .Append(Tween::Scale(GetObject(), _originalScale, kBounceStepSeconds));
}

void ButtonShinning::Describe(Fields& fields) {
  FIELD(_image);
  FIELD(_deepColor);
  FIELD(_normalColor);
}

void ButtonShinning::StartShinning() {
  // Keeps a second sequence from tinting the same image. One full pulse lasts a second, half of it
  // each way.
  if (IsShinning()) return;
  sequence = Tween::Sequence(this)
                 .Append(Tween::Tint(*_image, _deepColor, kPulseStepSeconds))
                 .Append(Tween::Tint(*_image, _normalColor, kPulseStepSeconds))
                 .SetLoops(Tween::kForever);
}

void ButtonShinning::StopShinning() {
  if (!IsShinning()) return;
  std::exchange(sequence, {}).Kill();
  _image->SetColor({});
}

void BtnLoading::UpdateReady() {
  if (!AdsMgr::Instance()) return;
  if (AdsMgr::Instance()->IsReadyReward()) {
    if (loadingObj) loadingObj->SetActive(false);
    return;
  }
  if (!loadingObj && HUDForm::Instance()) {
    // Cloned inactive, so that it is not seen before it has been stretched over the button below.
    loadingObj = HUDForm::Instance()->GetBtnLoaing().CloneInactive(&GetObject());
    loadingObj->SetLocalScale(Vec3{1});
  }
  if (!loadingObj || loadingObj->IsActiveSelf()) return;
  loadingObj->GetOrAdd<RectTransform>().StretchOverParent();
  loadingObj->SetActive(true);
}

void BtnLoading::HiddenLoading() {
  if (loadingObj) loadingObj->SetActive(false);
  // `ShowLoading` enables the component again, which asks for readiness anew through `OnEnable`.
  SetEnabled(false);
}

}  // namespace fh
