// A figure stands in for a customer during a game. It has a body for each of the four looks, and playing it
// shows the customer's, in one of the sport's outfits, from the pose that it was made in.
#pragma once

#include <array>
#include <string>

#include "engine/objects/component.h"
#include "game/sports/figures/materials.h"

namespace fh {

class Animator;
class Renderer;

// One body. Its shadow, if it has a pivot to follow, stays flat on the floor below that.
class SportAnimationSex final : public Component {
 public:
  // Its figure calls this when it is made, since a body may still be inactive, and so not created, then.
  void RecordHome();
  void Play(std::shared_ptr<Material> outfit, const std::string& animation);
  Animator& GetAnimator() const { return *_animator; }

  void Describe(Fields& fields) override;
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;

 private:
  Ref<Renderer> _smr;
  Ref<Animator> _animator;
  Ref<Object> shadow;
  Ref<Object> shadowPivot;
  float shadowHeight = 0.3f;

  Vec3 home_position_{};
  Quat home_rotation_ = kNoRotation;
};

class SportAnimationHuman final : public Component {
 public:
  // A famous athlete has no figure, and changes nothing.
  void Play(HumanEnum humanEnum);
  const MaterialList& GetSportMaterials(HumanEnum humanEnum) const;
  int GetSportHumanTypeCount() const {
    return static_cast<int>(GetSportMaterials(HumanEnum::WhiteMan).size());
  }
  Vec3 Position() const { return GetObject().Position(); }
  // In the order of HumanEnum.
  std::array<Ref<SportAnimationSex>, 4> Bodies() const {
    return {manAnimation, womanAnimation, manBlackAnimation, womanBlackAnimation};
  }

  void Describe(Fields& fields) override;
  void OnCreate() override;

  std::string animationName;
  // Which outfit, from 1.
  int clothType = 1;

 private:
  // The kind of its clothes among the Materials.
  std::string kit;
  Ref<SportAnimationSex> manAnimation, womanAnimation, manBlackAnimation, womanBlackAnimation;
};

// An animated thing in a group's show, such as the ball.
class SportAnimationProp final : public Component {
 public:
  void Play();
  Animator& GetAnimator() const { return *animator; }
  // Where a prop entity hangs, or what it gives another skin.
  Object& PropPivot() const { return *propPivot; }

  void Describe(Fields& fields) override;
  void OnCreate() override;

  std::string animationName;

 private:
  Ref<Animator> animator;
  Ref<Object> propPivot;

  Vec3 home_position_{};
  Quat home_rotation_ = kNoRotation;
};

}  // namespace fh
