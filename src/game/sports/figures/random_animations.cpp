/*
 * Writes randomly picked animation names into figures and props as a show is enabled, and draws a
 * random number for an animator on entering a state. The names must be in place before Play() is
 * called on the figures.
 */
#include "game/sports/figures/random_animations.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "game/sports/figures/sport_animation_human.h"

namespace fh {

void SportAnimationRandomHelper::Describe(Fields& fields) {
  FIELD(sportAnimationHuman);
  FIELD(sportAnimationProp);
  FIELD(randomHumanAnimations);
  FIELD(randomPropAnimations);
  FIELD(randomHumanPositions);
  FIELD(randomHumanRotations);
}

void SportAnimationRandomHelper::OnEnable() {
  // One pick indexes all four lists, so entry i of each belongs together. With 4 human and 3 prop
  // animations the pick is 0 to 2; positions and rotations need as many entries, or at() throws.
  const int pick =
      Random::Int(0, static_cast<int>(std::min(randomHumanAnimations.size(), randomPropAnimations.size())));
  sportAnimationHuman->animationName = randomHumanAnimations.at(pick);
  sportAnimationProp->animationName = randomPropAnimations.at(pick);
  sportAnimationHuman->GetObject().SetPosition(randomHumanPositions.at(pick));
  sportAnimationHuman->GetObject().SetRotation(randomHumanRotations.at(pick));
}

void BoxingSportRandomAnimationHelper::Describe(Fields& fields) {
  FIELD(human1);
  FIELD(human2);
  FIELD(animationNames1);
  FIELD(animationNames2);
}

void BoxingSportRandomAnimationHelper::OnEnable() {
  // Drawn from the first list alone, so animationNames2 must be at least as long.
  const int pick = Random::Int(0, static_cast<int>(animationNames1.size()));
  human1->animationName = animationNames1.at(pick);
  human2->animationName = animationNames2.at(pick);
}

void SkateAnimationStateRandom::Describe(Fields& fields) {
  FIELD(parameterName);
  FIELD(randomMax);
}

void SkateAnimationStateRandom::OnStateEnter(Animator& animator) const {
  // The upper bound is left out: a randomMax of 3 gives 0, 1 or 2.
  animator.SetInteger(parameterName, Random::Int(0, randomMax));
}

}  // namespace fh
