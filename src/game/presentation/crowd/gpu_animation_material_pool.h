// People who begin the same kind of fade within the same short window of the walk cycle get one copy of that
// kind's material between them. The pool counts its "_FadeRatio" down from 1 to 0 and then lets go of it, so
// it never holds more than a dozen of a kind.
#pragma once

#include <map>
#include <memory>

#include "engine/animation/state_behaviour.h"
#include "engine/objects/singleton.h"

namespace fh {

class Material;

class GPUAnimationMaterialPool final : public Singleton<GPUAnimationMaterialPool> {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

  std::shared_ptr<Material> AcquireWalk2Idle();
  std::shared_ptr<Material> AcquireIdle2Walk();
  // These copies are shared in the same way, but get no ratio.
  std::shared_ptr<Material> AcquireChange2Idle();

 private:
  struct Fade {
    std::shared_ptr<Material> material;
    float secondsLeft;
  };
  // By the number of their window.
  using Fades = std::map<int, Fade>;

  std::shared_ptr<Material> Acquire(double time, Fades& fades, const std::shared_ptr<Material>& pattern,
                                    float interval) const;
  void ShowProgress(const Fades& fades) const;
  static void CountDown(Fades& fades);

  std::shared_ptr<Material> walk2IdleMat;
  std::shared_ptr<Material> idle2WalkMat;
  std::shared_ptr<Material> change2IdleMat;
  float _fadeTime = 0.3f;
  float _interval = 0.1f;
  Fades walk_to_idle_;
  Fades idle_to_walk_;
  Fades change_to_idle_;
};

// As its state is entered, gives the first skinned renderer at or below the animator a material of the pool.
template <std::shared_ptr<Material> (GPUAnimationMaterialPool::*kAcquire)()>
class FadeMaterialBehaviour : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator) const override;
};

class GPUAnimationFadeWalk2IdleStateBehavior final
    : public FadeMaterialBehaviour<&GPUAnimationMaterialPool::AcquireWalk2Idle> {};
class GPUAnimationFadeIdle2WalkStateBehavior final
    : public FadeMaterialBehaviour<&GPUAnimationMaterialPool::AcquireIdle2Walk> {};
class GPUAnimationChange2IdleStateBehavior final
    : public FadeMaterialBehaviour<&GPUAnimationMaterialPool::AcquireChange2Idle> {};

}  // namespace fh
