// Two decorations that take part in the group games.
#pragma once

#include <string>

#include "engine/objects/component.h"

namespace fh {

class Animator;
struct MultiSportStageChangeEventArgs;

// Baseball's pitching machine, which is there only in the games that have no pitcher.
class TouqiujiBeauty final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSportStateChange(const MultiSportStageChangeEventArgs& args);
  void SetShown(bool is_shown) const;
};

// Basketball's robot, which does its round of the court after each game.
class JiqirenBeautifyLogic final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSportStateChange(const MultiSportStageChangeEventArgs& args);
  void Park() const;

  Ref<Animator> animator;
  Ref<Object> animationedTransform;
  Ref<Object> effectObj;
  std::string animationName;
};

}  // namespace fh
