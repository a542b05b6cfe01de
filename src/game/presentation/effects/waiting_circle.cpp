/*
 * Fills a circle from empty to full over a given time, at a fixed place or on a moving object. The
 * Show functions pack the place or target and the duration, OnShow passes the duration to Begin,
 * and OnUpdate moves the fill on. Reaching full only stops the count.
 */
#include "game/presentation/effects/waiting_circle.h"

#include "engine/physics/box_collider.h"
#include "engine/ui/image.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/presentation/entities/entity_id.h"

namespace fh {

void WaitingCircle::Describe(Fields& fields) {
  FIELD(mFillImage);
  FIELD(Box);
}

void WaitingCircleEntityLogic::OnInit() { m_WaitCircle = GetObject().GetInChildren<WaitingCircle>(); }

void WaitingCircleEntityLogic::OnShow(const UserData& userData) {
  const auto* data = userData.As<WaitingCircleEntityData>();
  if (data == nullptr) return;
  GetObject().SetPosition(data->Position);
  Begin(data->ContinueTime);
}

void WaitingCircleEntityLogic::Begin(float seconds) {
  // m_LeftTime runs down, while m_ContinueTime keeps the whole time to divide by.
  m_LeftTime = m_ContinueTime = seconds;
  m_WaitCircle->mFillImage->SetFillAmount(0);
}

void WaitingCircleEntityLogic::OnUpdate(float elapseSeconds, float) {
  // With 2 seconds in all and 0.5 gone, 1.5 are left and the fill is 1 - 1.5 / 2 = 0.25. The clamp
  // at 0 makes the last fill exactly 1. A duration of zero never gets in here, so nothing is
  // divided by it and the circle stays empty.
  if (m_LeftTime > 0) {
    m_LeftTime = std::max(0.f, m_LeftTime - elapseSeconds);
    m_WaitCircle->mFillImage->SetFillAmount(1 - m_LeftTime / m_ContinueTime);
  }
  // Also done for a full circle. Only the circle's object is switched, not the one of the entity.
  ShowWhileInView(m_WaitCircle->GetObject(), *m_WaitCircle->Box);
}

// Calls Begin and not the base OnShow, which looks for the other data type and would do nothing
// with this one.
void FollowWaitingCircleEntityLogic::OnShow(const UserData& userData) {
  const auto* data = userData.As<FollowWaitingCircleEntityData>();
  if (data == nullptr) return;
  _target = data->Target;
  Begin(data->ContinueTime);
}

void FollowWaitingCircleEntityLogic::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  // Moved before the base update, so that the view test there sees the new place. If the target
  // has gone, the circle stays where it last was.
  if (_target) GetObject().SetPosition(_target->Position());
  WaitingCircleEntityLogic::OnUpdate(elapseSeconds, realElapseSeconds);
}

std::optional<int> EntityExtension::ShowWaitingCircleEntity(Vec3 worldPosition, float duration) {
  auto data = ReferencePool::Acquire<WaitingCircleEntityData>();
  data->Position = worldPosition;
  data->ContinueTime = duration;
  return ShowEntity<WaitingCircleEntityLogic>(EntityId::WaitingCircle, std::move(data));
}

std::optional<int> EntityExtension::ShowFollowWaitingCircleEntity(Object& target, float duration) {
  auto data = ReferencePool::Acquire<FollowWaitingCircleEntityData>();
  data->Target = target;
  data->ContinueTime = duration;
  // Uses the same entity id as the fixed circle; only the logic class and its data differ.
  return ShowEntity<FollowWaitingCircleEntityLogic>(EntityId::WaitingCircle, std::move(data));
}

}  // namespace fh
