#include "game/presentation/taps/base_click_eventer.h"

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "game/presentation/camera/camera_action_mgr.h"

namespace fh {
namespace {

constexpr double kLongestTapSeconds = 0.2;

}  // namespace

void BaseClickEventer::OnPointerDown(const PointerEvent&) {
  _DownTime = Time::RealNow();
  PointDownAction();
}

void BaseClickEventer::OnPointerUp(const PointerEvent& eventData) {
  PointUpAction();
  // At the edge of its area a drag leaves the camera at rest, and is still no tap.
  if (eventData.isDragOrCancel || CameraActionMgr::Instance()->IsMove() || Input::TouchCount() > 1) return;
  if (Time::RealNow() - _DownTime >= kLongestTapSeconds) return;
  OnClick();
  // A copy, since the action may well clear itself.
  if (const Action extra = ExtraClickAction) extra();
}

}  // namespace fh
