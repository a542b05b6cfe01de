/*
 * Turns requests and player input into a focus point and a distance, and lets the rig glide to the
 * place that those two and its own direction give. Update() sets them from a followed object, or
 * else from touches and the wheel. LateUpdate() then moves the rig part of the way and ends a
 * focus flight once it has arrived. InArea() puts points at the height that OnCreate() reads from
 * the home point, so that must come before any request.
 */
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/developer/sucai_form.h"

#include "engine/drawing/camera.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/presentation/camera/camera_focus_info.h"
#include "game/presentation/taps/event_system_component.h"

namespace fh {
namespace {

constexpr float kFieldOfView = 10;
constexpr Rect kAllRect{0, 0, 1, 1};
constexpr Rect kHalfRect{0, 0.5f, 1, 1};
constexpr float kArrivalDistance = 0.1f;
constexpr double kBusFocusSeconds = 5;

}  // namespace

void CameraActionMgr::Describe(Fields& fields) {
  FIELD(m_Camera);
  FIELD(original);
  FIELD(speed);
  FIELD(scaleFactor);
  FIELD(minDistance);
  FIELD(maxDistance);
  FIELD(defaultDistance);
  FIELD(isTest);
}

void CameraActionMgr::OnCreate() {
  Singleton::OnCreate();
  // Kept so that a flight with a speed of its own can give this one back on arrival.
  _baseSpeed = speed;
  distance = defaultDistance;
  m_CameraOffset = original->Position();
  offsetY = m_CameraOffset.y;
  // Needs the focus point and distance set above. The rig starts in its place instead of gliding
  // there in the first frames.
  GetObject().SetPosition(RigTarget());
  planes_ = m_Camera->ViewFrustum();
}

void CameraActionMgr::SetOffset(Vec3 offset) { m_CameraOffset = InArea(offset); }

void CameraActionMgr::FocusCameraOnTarget(Vec3 focusPos) {
  SetOffset(focusPos);
  isFocus = true;
}

void CameraActionMgr::FocusCameraOnTarget(Vec3 focusPos, float targetDis) {
  // A distance beyond the zoom range stays until a pinch, the wheel or CorrectDistance() clamps
  // it.
  FocusCameraOnTarget(focusPos);
  distance = targetDis;
}

void CameraActionMgr::FocusCameraOnTarget(float tspeed, Vec3 focusPos) {
  FocusCameraOnTarget(focusPos);
  // Must be above 0, or the rig would never arrive and isFocus would keep input off.
  speed = tspeed;
}

void CameraActionMgr::DoBusFocus() {
  CanInput = false;
  EventSystemComponent::Instance()->SetActive(false);
  FocusCameraOnTarget(CameraFocusInfo::BusFocusData.TargetPos, CameraFocusInfo::BusFocusData.Distance);
  // Under one name, so a second call starts the five seconds afresh.
  RestartTimer("CancelBusFocus", kBusFocusSeconds, [this] { CancelBusFocus(); });
}

void CameraActionMgr::CancelBusFocus() {
  CanInput = true;
  EventSystemComponent::Instance()->SetActive(true);
}

void CameraActionMgr::CameraFollowTarget(Ref<Object> target, float cameraDist) {
  isFollowTarget = true;
  targetGo = target;
  distance = cameraDist > 0 ? InZoomRange(cameraDist) : defaultDistance;
}

void CameraActionMgr::StopCameraFollow() {
  isFollowTarget = false;
  targetGo = nullptr;
}

void CameraActionMgr::SaveDistance() {
  if (!std::exchange(_isSaved, true)) _oldDistance = distance;
}

void CameraActionMgr::CorrectDistance() {
  // With nothing saved this only clamps: in a range of 5 to 30, a distance of 110 becomes 30,
  // while a saved 12 comes back as 12.
  distance = InZoomRange(std::exchange(_isSaved, false) ? _oldDistance : distance);
}

// Half the field of view, raised by a quarter of it, is exactly the upper half of the whole picture.
void CameraActionMgr::HalfBottom(bool isShow) {
  // The whole picture spans -5 to 5 degrees. A field of 5 degrees turned by 2.5 spans 0 to 5, at
  // the same scale.
  m_Camera->fieldOfView = isShow ? kFieldOfView / 2 : kFieldOfView;
  m_Camera->rect = isShow ? kHalfRect : kAllRect;
  m_Camera->GetObject().SetLocalRotation(isShow ? Euler(-kFieldOfView / 4, 0, 0) : kNoRotation);
}

void CameraActionMgr::ResetCameraArea() {
  const DRRebronData* level = GameEntry::DataTableMgr().GetRebornData();
  // Without a row of exactly four numbers the previous area stays in force.
  if (level == nullptr || level->CameraArea.size() != 4) return;
  const std::vector<float> area(level->CameraArea.begin(), level->CameraArea.end());
  // Either order in the table will do: 8 and -3 give -3 to 8. std::clamp() in InArea() requires
  // the lower bound not to exceed the upper.
  std::tie(xMin, xMax) = std::minmax(area[0], area[1]);
  std::tie(zMin, zMax) = std::minmax(area[2], area[3]);
}

bool CameraActionMgr::IsInView(Vec3 worldPos) const {
  if (!HUDForm::IsShown()) return false;
  const Vec3 point = m_Camera->WorldToViewportPoint(worldPos);
  return point.z > 0 && kAllRect.Contains(point);
}

void CameraActionMgr::SetCanInputCount(int count) {
  _canInputCount = count;
  CanInput = count <= 0;
}

void CameraActionMgr::Update() {
  planes_ = m_Camera->ViewFrustum();
  // Following comes before all input. If the target is gone, the focus rests at its last place,
  // and input stays off until StopCameraFollow().
  if (isFollowTarget) {
    if (targetGo) SetOffset(targetGo->Position());
    return;
  }
  if (!TakesInput()) return;
  const std::span<const Touch> touches = Input::Touches();
  if (touches.size() == 1) Pan(touches[0]);
  if (touches.size() > 1) Pinch(touches[0], touches[1]);
  Wheel();
}

bool CameraActionMgr::TakesInput() const {
  return CanInput && !isFocus && (SucaiForm::IsTestSucai() || HUDForm::IsShown());
}

// The focus moves by the stretch of ground that the finger has crossed, so that ground stays under the
// finger.
void CameraActionMgr::Pan(const Touch& touch) {
  if (touch.delta == Vec2{} || EventSystem::IsTouchOnInterface(touch.id)) return;
  const Plane ground{kUp, -offsetY};
  const Ray before = m_Camera->ScreenPointToRay(touch.position - touch.delta);
  const Ray now = m_Camera->ScreenPointToRay(touch.position);
  const std::optional<float> from = before.Hit(ground);
  const std::optional<float> to = now.Hit(ground);
  // A ray that misses the ground gives nothing to measure, so this step of the drag is dropped.
  if (!from || !to) return;
  // The focus goes against the finger: if the ground point under it passes from x = 3 to x = 5,
  // the focus moves by -2.
  const Vec3 focus = m_CameraOffset + Flat(before.At(*from) - now.At(*to));
  m_CameraOffset = isTest ? focus : InArea(focus);
}

void CameraActionMgr::Pinch(const Touch& first, const Touch& second) {
  const float span = glm::distance(first.position, second.position);
  // The earlier span is rebuilt from the deltas, so no state is kept between frames. Spreading
  // from 200 to 300 pixels in a 0.02 s frame, at a factor of 1, brings the camera 2 nearer.
  const float span_before = glm::distance(first.position - first.delta, second.position - second.delta);
  if (span != span_before)
    distance = InZoomRange(distance - (span - span_before) * scaleFactor * Time::Delta());
}

void CameraActionMgr::Wheel() {
  if (Input::Wheel() == 0 || EventSystem::GraphicAt(Input::WheelPosition()) != nullptr) return;
  const float wanted = distance - Input::Wheel() * scaleFactor;
  distance = isTest ? wanted : InZoomRange(wanted);
}

void CameraActionMgr::LateUpdate() {
  Object& rig = GetObject();
  const Vec3 target = RigTarget();
  isMove = glm::distance(rig.Position(), target) > kArrivalDistance;
  // At speed 10 a 0.02 s frame covers a fifth of the gap, so 5 becomes 4. Clamp01() keeps a long
  // frame from overshooting, and the last 0.1 is a jump, since a glide by shares never quite ends.
  rig.SetPosition(isMove ? Lerp(rig.Position(), target, Clamp01(Time::Delta() * speed)) : target);
  if (!isMove && std::exchange(isFocus, false)) speed = _baseSpeed;
}

Vec3 CameraActionMgr::InArea(Vec3 point) const {
  return {std::clamp(point.x, xMin, xMax), offsetY, std::clamp(point.z, zMin, zMax)};
}

}  // namespace fh
