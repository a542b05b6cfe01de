// A Customer is a walking person: it walks, turns, changes clothes, and knows the road through the venue.
// Passers-by, famous athletes and the special visitors use the same body.
//
// A Ref to it is to one visit. When its entity is hidden every Ref goes empty and its routines, timers and
// arrival action end, so nothing reaches the pooled body's next visit. For the same reason another component
// of its template must find it with Require<Customer>(), and not keep it in a field.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "game/foundation/constants.h"
#include "game/sports/sport_enum.h"

namespace fh {

class Animator;
class Customer;
class Entity;
class NavMeshAgent;

using CustomerAction = std::function<void(Ref<Customer>)>;

// Street clothes, and sports clothes.
enum class CustomerState { OutSide, InSide };

class Customer : public Component {
 public:
  // The area masks of the public paths, and of those together with the inside of a sport's building.
  static constexpr int kOutsideAreas = 0b0001;
  static constexpr int kInsideAreas = 0b1001;

  // Walking. A new walk replaces the one under way. `arriveAction` runs once, in a later frame, when the
  // customer has come within `minDistance`; unless it gives the customer something to do, that turns idle.
  void SetDestination(Vec3 destinationPos, CustomerAction arriveAction = {},
                      float minDistance = Constant::Common::Min_Distance);
  // Also turns to face as the target does now, before the action.
  void SetDestination(const Object& target, CustomerAction arriveAction = {});
  void SetDestinationByRun(Vec3 destinationPos, CustomerAction arriveAction = {});
  // Hides its entity on arrival.
  void VanishAt(Vec3 destinationPos);
  // Through the points in turn. With no point left, both actions run at once.
  void ContinuityGoTo(std::vector<Ref<Object>> transforms, CustomerAction callback, int startIndex = 0,
                      CustomerAction arrivedFirstCallback = {});
  // The index of the point that such a walk is heading for.
  int ContinuityCount() const { return m_ContinuityCount; }
  bool IsArrivedDestination() const;
  // Turns on the spot. It ends early when the customer sets off again.
  Routine SetDirection(Vec3 forward);
  // Without a walk.
  void PlaceAt(Vec3 position, Quat rotation = kNoRotation);
  // As a factor of the customer's own pace.
  void SetWalkSpeed(float factor);
  Routine DelayGo(float delay, CustomerAction action);

  // Looks.
  void SetAnimation(std::string_view name);
  virtual void SetIdle();
  void SetState(CustomerState state);

  // The road.
  void GoToGate();
  void GoToLocker();
  void GoToSport();
  void OnSportPointEnd(SportEnum sport);
  // By way of its locker, if it holds one.
  void GoOut();
  void GoOutAngry();
  void GoToNextSportAngry();
  void ShowAngry() const;

  // The tutorial's customer. Pausing and speaking do nothing for any other.
  void SetFirstSpeed();
  void PauseGuideCustomer();
  void ResumeGuideCustomer();
  void ShowPopWord(std::string content, float delayTime);
  // Also while the bubble is still to come.
  bool IsShowPopWord() const;

  // For its entity's logic, at the start and at the end of a visit.
  void SetEntityID(int id) { entityID = id; }
  void Init();
  void Clear();

  Vec3 Position() const { return GetObject().Position(); }
  fh::HumanEnum HumanEnum() const { return _humanEnum; }
  fh::NavMeshAgent& NavMeshAgent() const { return *_navMeshAgent; }
  Ref<fh::Entity> Entity() const;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override { _curAniName.clear(); }
  void Update() override;

  // Played, or given up, in this visit.
  std::vector<SportEnum> SportedEnums;
  bool IsGuideCustomer = false;
  int entityID = 0;
  // Its place in the line that it waits in.
  int lineUpIndex = 0;

 private:
  void StartWalk(Vec3 destination, CustomerAction arrive_action, float speed, std::string_view animation);
  void SetPace(float speed, float animation_speed);
  void ShowPopWord2();

  Ref<fh::NavMeshAgent> _navMeshAgent;
  // The models, by CustomerState. A person who never changes needs only the first.
  std::vector<Ref<Animator>> animators;
  fh::HumanEnum _humanEnum = fh::HumanEnum::WhiteMan;

  Ref<Animator> _animator;
  std::string _curAniName;
  // Frames until it turns idle.
  std::optional<int> _checkIdle;

  float defaultWalkSpeed = 0;
  float walkSpeed = 0;
  std::optional<Vec3> m_DestinationPos;
  float MIN_DISTANCE = 0;
  bool m_IsArrived = true;
  CustomerAction m_OnArriveAction;
  int m_ContinuityCount = 0;
  int _vendingCount = 0;  // uses in this visit

  float _guideSpeed = 0;
  bool _isGuidePause = false;
  std::string _popContent;
  std::optional<int> _popwordEntityId;
};

}  // namespace fh
