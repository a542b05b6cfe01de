// The pool. Its places are lanes, but for two that are diving boards.
#pragma once

#include "game/sports/single/base_single_sport.h"
#include "game/sports/single/base_single_sport_point.h"

namespace fh {

class SwimmingSport final : public SportOf<BaseSingleSport, SportEnum::Swimming> {
  void UpdateArtOnOpend(const DRSportStage& stage) override;
};

class SwimmingSportPoint final : public SportPointOf<BaseSingleSportPoint, SportEnum::Swimming> {
 public:
  // Seconds since the running swim or dive began; -1 when none runs.
  float GetAnimationedTime() const;
  void Clear() override;

 private:
  std::optional<int> ShowFigure(HumanEnum look) const override;
  std::optional<int> BeginPlay(Object* figure, float time) override;
  void EndPlay() override;
  void TellBoard() const;

  std::optional<double> _animationStartTime;
};

}  // namespace fh
