// A shooting lane, whose board counts the arrows while the game runs, and the boards themselves.
#pragma once

#include "game/sports/single/base_single_sport_point.h"
#include "game/sports/single/single_sport_equipment.h"

namespace fh {

class Text;

class ArrowSportPoint final : public SportPointOf<BaseSingleSportPoint, SportEnum::Arrow> {
 public:
  void Clear() override;

  void Describe(Fields& fields) override;

 private:
  Routine OnSportPoint(Ref<Customer> customer, float time) override;
  // A famous athlete shoots in person.
  Routine ShootInPerson(Ref<Customer> famous, float time);
  std::optional<int> ShowFigure(HumanEnum look) const override;
  std::optional<int> BeginPlay(Object* figure, float time) override;
  void EndPlay() override;
  void SetScore(int arrows);

  // Seconds from one arrow to the next.
  float ArrowOnceTime = 3.01f;

  int score = 0;
};

class ArrowSportEquipment : public SingleSportEquipment {
 public:
  void SetScore(int score) const;
  // A board that comes from the pool still shows its last score.
  void SetId(int) override { SetScore(0); }

  void Describe(Fields& fields) override;

 private:
  Ref<Text> m_Score;
};

// Has two models, and neighbouring lanes alternate between them.
class ArrowSportEquipment2 final : public ArrowSportEquipment {
 public:
  void SetId(int id) override;

  void Describe(Fields& fields) override;

 private:
  Ref<Object> m_Equip1;
  Ref<Object> m_Equip2;
};

}  // namespace fh
