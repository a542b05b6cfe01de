// These vary the shows: each picks among a figure's animations when its show appears.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/state_behaviour.h"
#include "engine/objects/component.h"

namespace fh {

class SportAnimationHuman;
class SportAnimationProp;

// One player and their ball, with a place in the world for each pair of animations.
class SportAnimationRandomHelper final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

 private:
  Ref<SportAnimationHuman> sportAnimationHuman;
  Ref<SportAnimationProp> sportAnimationProp;
  std::vector<std::string> randomHumanAnimations;
  std::vector<std::string> randomPropAnimations;
  std::vector<Vec3> randomHumanPositions;
  std::vector<Quat> randomHumanRotations;
};

// Two fighters, whose moves must match.
class BoxingSportRandomAnimationHelper final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

 private:
  Ref<SportAnimationHuman> human1;
  Ref<SportAnimationHuman> human2;
  std::vector<std::string> animationNames1;
  std::vector<std::string> animationNames2;
};

// Draws the number that decides which state follows the one entered.
class SkateAnimationStateRandom final : public StateBehaviour {
 public:
  void Describe(Fields& fields) override;
  void OnStateEnter(Animator& animator) const override;

 private:
  std::string parameterName;
  int randomMax = 0;
};

}  // namespace fh
