// The body: walking, turning, models and speech. The road through the venue is in customer_road.cpp.
#include "game/venue/customers/customer.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/time/time.h"
#include "framework/entities/entity_component.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/presentation/effects/pop_word.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/presentation/entities/entity_id.h"

namespace fh {
namespace {

constexpr float kRunFactor = 2;
constexpr float kTurnDegreesPerSecond = 360;
constexpr float kCrossFadeSeconds = 0.3f;
// Time for an arrival action to give the customer something else to do.
constexpr int kFramesUntilIdle = 2;

constexpr float kGuideSpeed = 6;
constexpr float kGuideAnimationSpeed = 1.4f;
constexpr char kPopWordTimer[] = "ShowPopWord2";
constexpr float kPopWordRetrySeconds = 0.2f;

// Lower numbers are kept for the tutorial.
constexpr int kFirstNameId = 3;
RunState<int> s_NamesGiven;

// A speed of 2 plays at the normal rate, and 3 at 1.12.
float AnimationSpeedAt(float walk_speed) { return (walk_speed - 2) * 0.12f + 1; }

// The parameters are taken by value because the routine outlives the call that starts it.
Routine TurnThen(Ref<Customer> customer, Vec3 forward, CustomerAction action) {
  co_await customer->SetDirection(forward);
  if (action) action(customer);
}

}  // namespace

void Customer::Describe(Fields& fields) {
  FIELD(animators);
  FIELD(_humanEnum);
}

void Customer::OnCreate() {
  _navMeshAgent = GetObject().GetOrAdd<fh::NavMeshAgent>();
  _navMeshAgent->areaMask = kOutsideAreas;
  _animator = animators.at(0);
  // Drawn once per body, so a pooled customer keeps its pace from visit to visit. SetWalkSpeed
  // multiplies this value and has to come after it.
  defaultWalkSpeed = Random::Float(Constant::Game::CUSTOMWER_MIN_SPEED, Constant::Game::CUSTOMWER_MAX_SPEED);
  SetWalkSpeed(1);
}

void Customer::Init() { GetObject().SetName(fmt::format("Customer-{}", kFirstNameId + (*s_NamesGiven)++)); }

void Customer::Clear() {
  SportedEnums.clear();
  _vendingCount = 0;
  IsGuideCustomer = false;
  _isGuidePause = false;
  _popwordEntityId.reset();
  _checkIdle.reset();
  m_DestinationPos.reset();
  // Counts as arrived, so Update looks for no arrival until the next walk.
  m_IsArrived = true;
  m_OnArriveAction = nullptr;
  _navMeshAgent->SetEnabled(false);
  _navMeshAgent->areaMask = kOutsideAreas;
  // Undoes the tutorial pace, which would otherwise carry over to the next visit.
  SetWalkSpeed(1);
  ExpireReferences();
}

Ref<Entity> Customer::Entity() const { return GameEntry::Entity().GetEntity(entityID); }

void Customer::Update() {
  if (!m_IsArrived && IsArrivedDestination()) {
    m_IsArrived = true;
    // Set before the action runs, because a walk or animation that the action starts clears it
    // through SetAnimation.
    _checkIdle = kFramesUntilIdle;
    // The member is emptied first, so an action that starts a new walk can store the next one
    // there.
    if (const CustomerAction action = std::exchange(m_OnArriveAction, nullptr)) action(this);
  }
  // The count goes 2, 1, 0 beginning in the frame of arrival, so the customer turns idle two
  // frames later.
  if (_checkIdle && (*_checkIdle)-- == 0) {
    _checkIdle.reset();
    SetIdle();
  }
}

void Customer::StartWalk(Vec3 destination, CustomerAction arrive_action, float speed,
                         std::string_view animation) {
  // The speed goes to the agent alone; walkSpeed is untouched, so the walk after a run is back at
  // the usual pace.
  _navMeshAgent->speed = speed;
  _navMeshAgent->SetEnabled(true);
  if (!_navMeshAgent->IsOnNavMesh()) Log::Error("{}", GetObject().Name());
  m_DestinationPos = destination;
  MIN_DISTANCE = Constant::Common::Min_Distance;
  m_OnArriveAction = std::move(arrive_action);
  m_IsArrived = false;
  _navMeshAgent->SetDestination(destination);
  SetAnimation(animation);
}

void Customer::SetDestination(Vec3 destinationPos, CustomerAction arriveAction, float minDistance) {
  StartWalk(destinationPos, std::move(arriveAction), walkSpeed, Constant::CustomerAnimation::Walk);
  // Has to follow StartWalk, which puts the default distance back for every walk.
  MIN_DISTANCE = minDistance;
}

void Customer::SetDestination(const Object& target, CustomerAction arriveAction) {
  // The facing is copied now, so the target may turn or disappear during the walk.
  SetDestination(target.Position(),
                 [forward = target.Forward(), action = std::move(arriveAction)](Ref<Customer> self) {
                   self->StartRoutine(TurnThen(self, forward, action));
                 });
}

void Customer::SetDestinationByRun(Vec3 destinationPos, CustomerAction arriveAction) {
  StartWalk(destinationPos, std::move(arriveAction), defaultWalkSpeed * kRunFactor,
            Constant::CustomerAnimation::Run);
}

void Customer::VanishAt(Vec3 destinationPos) {
  SetDestination(destinationPos, [](Ref<Customer> self) { EntityExtension::TryHideEntity(self->entityID); });
}

void Customer::ContinuityGoTo(std::vector<Ref<Object>> transforms, CustomerAction callback, int startIndex,
                              CustomerAction arrivedFirstCallback) {
  m_ContinuityCount = startIndex;
  // Also ends a finished walk: after the last point the recursive call lands here and runs the
  // callback.
  if (startIndex >= std::ssize(transforms)) {
    if (arrivedFirstCallback) arrivedFirstCallback(this);
    if (callback) callback(this);
    return;
  }
  SetDestination(transforms[startIndex]->Position(), [=](Ref<Customer> self) {
    // Raised before the action, which therefore sees the index of the next point. From index 0 of
    // three points the count goes 0, 1, 2, 3.
    ++self->m_ContinuityCount;
    if (arrivedFirstCallback) arrivedFirstCallback(self);
    // Leaves out arrivedFirstCallback, so it runs at the first point only.
    self->ContinuityGoTo(transforms, callback, startIndex + 1);
  });
}

bool Customer::IsArrivedDestination() const {
  // Height is ignored, and without a destination the answer is false.
  return m_DestinationPos && HorizontalDistance(Position(), *m_DestinationPos) < MIN_DISTANCE;
}

Routine Customer::SetDirection(Vec3 forward) {
  // Goes empty when the visit ends, which stops the loop before it turns a body that has been
  // hidden or reused.
  const Ref<Customer> visit = this;
  const Quat target = LookRotation(Flat(forward));
  while (visit && m_IsArrived) {
    const Quat now = GetObject().Rotation();
    // At 60 frames a second this is 6 degrees, so a quarter turn takes about 15 frames.
    const float step = kTurnDegreesPerSecond * Time::Delta();
    const bool is_last_step = AngleBetween(now, target) <= step;
    GetObject().SetRotation(RotateTowards(now, target, step));
    if (is_last_step) {
      // Or the last inches of the walk would turn it away again.
      _navMeshAgent->Stop();
      co_return;
    }
    co_await NextFrame();
  }
}

void Customer::PlaceAt(Vec3 position, Quat rotation) {
  _navMeshAgent->Warp(position);
  GetObject().SetRotation(rotation);
}

void Customer::SetPace(float speed, float animation_speed) {
  // Changes the walk under way as well as later ones.
  walkSpeed = _navMeshAgent->speed = speed;
  // Every model gets the rate, so a change of clothes keeps it.
  for (const Ref<Animator>& model : animators) model->speed = animation_speed;
}

void Customer::SetWalkSpeed(float factor) {
  const float speed = defaultWalkSpeed * factor;
  SetPace(speed, AnimationSpeedAt(speed));
}

Routine Customer::DelayGo(float delay, CustomerAction action) {
  const Ref<Customer> visit = this;
  co_await Seconds(delay);
  if (visit && action) action(visit);
}

void Customer::SetAnimation(std::string_view name) {
  // Comes before the name check, so that asking for the current animation still calls off the turn
  // to idle.
  _checkIdle.reset();
  if (name == _curAniName) return;
  _curAniName = name;
  _animator->CrossFade(name, kCrossFadeSeconds);
}

void Customer::SetIdle() {
  if (!GetObject().IsActive()) return;
  SetAnimation(Constant::CustomerAnimation::Idle);
  _navMeshAgent->Stop();
}

void Customer::SetState(CustomerState state) {
  const auto index = static_cast<std::size_t>(state);
  // With a single model, InSide has index 1 and is out of range, so the customer keeps what it
  // wears.
  if (index < animators.size() && animators[index] != _animator) {
    _animator = animators[index];
    // The new model has not been given this animation, so the next SetAnimation must not be
    // skipped for having the same name.
    _curAniName.clear();
  }
  for (const Ref<Animator>& model : animators) model->GetObject().SetActive(model == _animator);
}

void Customer::SetFirstSpeed() {
  // Set before ShowPopWord, which ignores any other customer.
  IsGuideCustomer = true;
  SetPace(kGuideSpeed, kGuideAnimationSpeed);
  ShowPopWord(GameEntry::LocalizationMgr().GetString("Dialogue1"), 0);
}

void Customer::PauseGuideCustomer() {
  if (!IsGuideCustomer) return;
  // A second pause finds the speed at 0 and must not save that, or resuming would leave the
  // customer standing.
  if (_navMeshAgent->speed > 0) _guideSpeed = _navMeshAgent->speed;
  _navMeshAgent->speed = 0;
  _isGuidePause = true;
  // Only the animation changes: SetIdle would also stop the agent, while this walk is to go on
  // after the pause.
  SetAnimation(Constant::CustomerAnimation::Idle);
}

void Customer::ResumeGuideCustomer() {
  if (!std::exchange(_isGuidePause, false)) return;
  _navMeshAgent->speed = _guideSpeed;
  // A customer that had already arrived stays idle.
  if (!m_IsArrived) SetAnimation(Constant::CustomerAnimation::Walk);
}

void Customer::ShowPopWord(std::string content, float delayTime) {
  if (!IsGuideCustomer) return;
  _popContent = std::move(content);
  // Repeats because a paused customer does not speak: ShowPopWord2 then leaves the timer running
  // and tries again every 0.2 seconds, until it shows the bubble and cancels the timer.
  RepeatTimer(kPopWordTimer, delayTime, kPopWordRetrySeconds, [this] { ShowPopWord2(); });
}

void Customer::ShowPopWord2() {
  if (_isGuidePause) return;
  CancelTimer(kPopWordTimer);
  // A new line replaces the bubble before it, even one still loading.
  EntityExtension::HideOrDropEntity(_popwordEntityId);
  _popwordEntityId = EntityExtension::ShowEntity<PopWordEntityLogic>(
      EntityId::PopWordEffect, PopWordEntityLogicData::Create(_popContent, entityID));
}

bool Customer::IsShowPopWord() const {
  return HasTimer(kPopWordTimer) || EntityExtension::IsShownOrLoading(_popwordEntityId);
}

}  // namespace fh
