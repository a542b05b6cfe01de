/*
 * The wandering is a loop: RandomMoveOnce picks a point, arrival there starts ActAndMoveOn, and
 * the end of the act calls RandomMoveOnce again. Derived classes supply the points and the act,
 * and may change the walk and the entrance.
 */
#include "game/venue/visitors/common_random_human_entity_logic.h"

#include "engine/core/random.h"
#include "game/presentation/camera/camera_action_mgr.h"

namespace fh {
namespace {

constexpr char kGiftEffect[] = "Pfb_eff_addItems";
constexpr float kCloseUpDistance = 110;
constexpr double kEffectDelaySeconds = 0.4;

}  // namespace

Pooled<EntranceData> EntranceData::Create(bool needFocus) {
  auto data = ReferencePool::Acquire<EntranceData>();
  data->NeedFocus = needFocus;
  return data;
}

void CommonRandomHumanEntityLogic::OnShow(const UserData& userData) {
  PersonEntityLogic::OnShow(userData);
  _currentIndex = Random::Int(0, static_cast<int>(GetWayPoints().size()));
  GetCustomer().PlaceAt(GetWayPoints().at(_currentIndex)->Position());
  // Hidden at every show, so that only an entrance brings it up.
  ShowChild(kGiftEffect, false);
  const auto* entrance = userData.As<EntranceData>();
  if (entrance != nullptr && entrance->NeedFocus) {
    MakeEntrance();
  } else {
    RandomMoveOnce();
  }
}

void CommonRandomHumanEntityLogic::MakeEntrance() {
  CameraActionMgr::Instance()->FocusCameraOnTarget(GetObject().Position(), kCloseUpDistance);
  // Both timers count from now: the effect shows after 0.4 seconds and the walk begins after 2.
  StartTimer("ShowEffect", kEffectDelaySeconds, [this] { ShowEffect(); });
  StartTimer("RandomMoveOnce", kEntranceSeconds, [this] { RandomMoveOnce(); });
}

void CommonRandomHumanEntityLogic::ShowEffect() { ShowChild(kGiftEffect, true); }

void CommonRandomHumanEntityLogic::ShowChild(std::string_view name, bool is_shown) const {
  if (Object* child = GetObject().Find(name)) child->SetActive(is_shown);
}

void CommonRandomHumanEntityLogic::RandomMoveOnce() {
  const int count = static_cast<int>(GetWayPoints().size());
  // The step is 1 to count - 1, so it never comes back to the same point. With 4 points and the
  // person at 2, steps of 1, 2 and 3 lead to 3, 0 and 1.
  _currentIndex = (_currentIndex + Random::Int(1, count)) % count;
  const Object& point = *GetWayPoints()[_currentIndex];
  // The direction is copied now, so the arrival does not need the point again.
  GoTo(point.Position(),
       [this, forward = point.Forward()](Ref<Customer>) { StartRoutine(ActAndMoveOn(forward)); });
}

void CommonRandomHumanEntityLogic::GoTo(Vec3 position, CustomerAction on_arrival) {
  GetCustomer().SetDestination(position, std::move(on_arrival));
}

Routine CommonRandomHumanEntityLogic::ActAndMoveOn(Vec3 forward) {
  // The next move waits until the act is over.
  co_await DoAction(GetCustomer(), forward);
  RandomMoveOnce();
}

}  // namespace fh
