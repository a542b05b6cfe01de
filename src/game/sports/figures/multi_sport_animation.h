// The entity of a group game's show: a figure for each player and the things that they play with. It is shown
// invisible, and takes its prop entities with it when it is hidden.
#pragma once

#include <optional>
#include <vector>

#include "framework/entities/entity.h"
#include "game/sports/sport_enum.h"

namespace fh {

class SportAnimationHuman;
class SportAnimationProp;

// On the show's top object. Figure i plays player i.
struct SportAnimationsEntity final : Component {
  void Describe(Fields& fields) override;

  std::vector<Ref<SportAnimationHuman>> animationHumans;
  std::vector<Ref<SportAnimationProp>> animationProps;
};

struct MultiSportAnimationsEntityLogicData : Reference {
  static Pooled<MultiSportAnimationsEntityLogicData> Create(std::vector<HumanEnum> humanEnums,
                                                            int propEntityId);

  std::vector<HumanEnum> HumanEnums;
  int PropEntityId = 0;  // below 0 for none
};

class MultiSportAnimationsEntityLogic final : public EntityLogic {
 public:
  void Play();
  // Switches every animator of the show.
  void SetAnimated(bool is_animated) const;
  // None when the show has no such figure.
  std::optional<Vec3> FigurePosition(int index) const;

  void OnInit() override;
  void OnShow(const UserData& userData) override;
  void OnHide() override;

 private:
  Ref<SportAnimationsEntity> _animationsEntity;
  std::vector<HumanEnum> looks_;
  std::vector<std::optional<int>> propEntiies;
};

}  // namespace fh
