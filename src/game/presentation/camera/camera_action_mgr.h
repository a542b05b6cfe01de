// The rig of the venue camera. It looks at a focus point on the ground from a fixed angle, glides after that
// point, and keeps it inside the area of the current rebirth level. One finger drags the ground, two fingers
// or the wheel zoom, and the game sends it to places of interest.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/objects/singleton.h"

namespace fh {

class Camera;
struct Touch;

class CameraActionMgr final : public Singleton<CameraActionMgr> {
 public:
  // Each flies there, and takes no input on the way. A distance given here is not clamped.
  void FocusCameraOnTarget(Vec3 focusPos);
  void FocusCameraOnTarget(Vec3 focusPos, float targetDis);
  // At this speed until it arrives.
  void FocusCameraOnTarget(float tspeed, Vec3 focusPos);
  // Glides there with input left on.
  void SetOffset(Vec3 offset);
  // Five seconds at the bus stop with all input off.
  void DoBusFocus();
  void CancelBusFocus();

  // A distance that is not above 0 means the default one.
  void CameraFollowTarget(Ref<Object> target, float cameraDist);
  void StopCameraFollow();

  // Only the first call counts, until CorrectDistance() goes back to that distance.
  void SaveDistance();
  void CorrectDistance();

  // Draws only the upper half of the screen, while a form covers the lower one.
  void HalfBottom(bool isShow);
  void ResetCameraArea();

  // False while the main screen is not showing.
  bool IsInView(Vec3 worldPos) const;

  // Modal forms add 1 while they are open. Setting it switches CanInput.
  int CanInputCount() const { return _canInputCount; }
  void SetCanInputCount(int count);

  fh::Camera& Camera() const { return *m_Camera; }
  std::vector<Ref<fh::Camera>> GetCameras() const { return {m_Camera}; }
  Vec3 CameraOffset() const { return m_CameraOffset; }
  Object& Original() const { return *original; }
  bool IsFocus() const { return isFocus; }
  // Still travelling or zooming.
  bool IsMove() const { return isMove; }
  // As of the start of this frame.
  const Frustum& Planes() const { return planes_; }

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Update() override;
  void LateUpdate() override;

  bool CanInput = false;
  // For developers: lets the camera go anywhere.
  bool isTest = false;
  float speed = 10;
  float distance = 10;
  float minDistance = 5;
  float maxDistance = 30;
  float defaultDistance = 10;

 private:
  bool TakesInput() const;
  void Pan(const Touch& touch);
  void Pinch(const Touch& first, const Touch& second);
  void Wheel();
  Vec3 InArea(Vec3 point) const;
  float InZoomRange(float wanted) const { return std::clamp(wanted, minDistance, maxDistance); }
  Vec3 RigTarget() const { return m_CameraOffset - GetObject().Forward() * distance; }

  Ref<fh::Camera> m_Camera;
  // The home focus point.
  Ref<Object> original;
  // Metres for a notch of the wheel.
  float scaleFactor = 1;

  Vec3 m_CameraOffset{};
  float offsetY = 0;
  float xMin = -100, xMax = 100, zMin = -100, zMax = 100;
  bool isMove = false;
  bool isFocus = false;
  bool isFollowTarget = false;
  Ref<Object> targetGo;
  int _canInputCount = 0;
  float _baseSpeed = 0;
  float _oldDistance = 0;
  bool _isSaved = false;
  Frustum planes_;
};

}  // namespace fh
