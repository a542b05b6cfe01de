/*
 * Switches the venue camera through a named timer on the form, and does nothing when the rig is
 * gone.
 */
#include "game/presentation/camera/hide_camera.h"

#include "engine/drawing/camera.h"
#include "game/presentation/camera/camera_action_mgr.h"

namespace fh {
namespace {

constexpr std::string_view kTimer = "HideCamera";
constexpr double kDelay = 0.5;

void EnableCamera(bool enabled) {
  if (const Ref<CameraActionMgr> rig = CameraActionMgr::Instance()) rig->Camera().SetEnabled(enabled);
}

}  // namespace

void HideCameraBehind(Component& form) {
  form.RestartTimer(kTimer, kDelay, [] { EnableCamera(false); });
}

void ShowCameraBehind(Component& form) {
  // Cancelled first, or a form closed after 0.2 s could still switch the camera off at 0.5 s.
  form.CancelTimer(kTimer);
  EnableCamera(true);
}

}  // namespace fh
