// Two small components that animated props carry.
#pragma once

#include "engine/objects/component.h"

namespace fh {

// Turns its object to `rotate` by the shortest way, at an even pace, and does so again whenever a run ends.
class Animation_RotateZ final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { Run(); }

  Vec3 rotate{};
  float time = 1;
  float delayTime = 0;

 private:
  void Run();
};

// Takes the animation event "Play" on an object that has nothing to do about it.
class EmptyAnimationEvent final : public Component {
 public:
  void Describe(Fields& fields) override { HANDLER(Play); }
  void Play() {}
};

}  // namespace fh
