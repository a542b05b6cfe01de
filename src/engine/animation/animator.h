// An Animator plays the states of a controller (see animator_controller.h) on its object and those below.
// Bones are posed only when someone draws or asks for them, so a figure costs no more a frame than its clock.
// Disabled, it holds still; when its object is deactivated it goes back to the start of its first state.
//
//   { "Animator", controller = { ... }, state = "sit", offset = 0.4, speed = 1, culling = "offscreen" }
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"

namespace fh {

class AnimatorController;
class ObjectChannels;
class Skeleton;
struct AnimatorState;
struct BonePose;

// Whether objects are also moved while the main camera cannot see the animator. Its clock runs either way.
enum class AnimatorCulling { None, Offscreen };
constexpr auto NamesOf(AnimatorCulling) { return std::to_array<std::string_view>({"none", "offscreen"}); }

class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;
  // The state to start in, if not the controller's own, and how many seconds into it.
  std::string state;
  float offset = 0;
  float speed = 1;
  AnimatorCulling culling = AnimatorCulling::None;
  // For culling: how far from its object anything that it moves can get.
  float reach = 10;

  Animator();
  ~Animator() override;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  // Both enter the state `start` seconds into it, also when it is the current one. An unknown state is logged
  // as an error and changes nothing.
  void Play(std::string_view name, float start = 0) { CrossFade(name, 0, start); }
  void CrossFade(std::string_view name, float seconds, float start = 0);

  bool HasState(std::string_view name) const;
  // The state entered last, and the seconds played of it.
  std::string_view CurrentState() const;
  double StateTime() const;

  // An unknown parameter is logged as an error.
  void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
  void SetInteger(std::string_view name, int value);
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  int GetInteger(std::string_view name) const;

  // How the bones now stand. `faded`, from 0 to 1, stands in for the progress of the latest cross-fade.
  void Pose(const Skeleton& skeleton, std::span<BonePose> pose, std::optional<float> faded = {}) const;

  // For the engine.
  static void TickAll();

 protected:
  // How many seconds into a state that was asked for from its start the animator really begins.
  virtual float EntryTime(const AnimatorState&) { return 0; }

 private:
  struct Playing {
    const AnimatorState* state;
    double time;
    float weight;
    float fadeRate;
  };

  struct StateMix;

  void Enter(const AnimatorState& next, float fade, double start);
  void Tick(float seconds);
  void FollowTransitions(const AnimatorState& current, double from, double to);
  void CallHandler(std::string_view name, const Value& argument) const;
  bool IsCulled() const;
  const AnimatorState& FirstState() const;
  StateMix CurrentMix() const;
  const std::vector<int>& Parameters() const;
  std::optional<int> FindParameter(std::string_view name) const;

  // The current state last, over those that it is fading in on.
  std::vector<Playing> playing_;
  // Empty until one is set.
  std::vector<int> parameters_;
  std::unique_ptr<ObjectChannels> channels_;
  bool are_objects_stale_ = false;
};

// The animator of people in a crowd: each enters a looping state at a moment of its own, so that those who
// set off together do not march in step.
class CrowdPlayer final : public Animator {
 private:
  float EntryTime(const AnimatorState& entered) override;
};

}  // namespace fh
