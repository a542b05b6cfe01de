// The entity of one player's figure. It is shown invisible, in an outfit drawn at random, and appears at
// Play().
#pragma once

#include <string>

#include "framework/entities/entity.h"
#include "game/sports/sport_enum.h"

namespace fh {

class SportAnimationHuman;

struct SingleSportAnimationsEntityLogicData : Reference {
  static Pooled<SingleSportAnimationsEntityLogicData> Create(Vec3 position, Quat rotation,
                                                             std::string animationName,
                                                             fh::HumanEnum humanEnum);

  Vec3 Position{};
  Quat Rotation = kNoRotation;
  std::string AnimationName;
  fh::HumanEnum HumanEnum{};
};

class SingleSportAnimationEntityLogic : public EntityLogic {
 public:
  void Play();

  void OnInit() override;
  void OnShow(const UserData& userData) override;

 protected:
  virtual int GetClothTypeCount() const;

 private:
  Ref<SportAnimationHuman> _animationHuman;
  HumanEnum _humanEnum{};
};

using SwimmingAnimationEntityLogicData = SingleSportAnimationsEntityLogicData;

// Divers too draw from the number of the swimmers' outfits.
class SwimmingAnimationEntityLogic final : public SingleSportAnimationEntityLogic {
  int GetClothTypeCount() const override;
};

}  // namespace fh
