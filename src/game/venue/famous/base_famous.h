// A famous athlete lives at their sport for good: they stroll and drink for their rest time, play a game that
// pays many times the usual, and rest again.
#pragma once

#include "game/venue/customers/customer.h"

namespace fh {

class BaseSport;
struct DRFamous;

enum class FamousState { None, WalkRandom, WaterDispenser, Sport };

class BaseFamous : public Customer {
 public:
  virtual fh::SportEnum SportEnum() const = 0;

  // On the sport's first rest point, when the sport is built.
  void SetFamousPosition();
  void FamousGoToRest();
  // True when the sport has a place free; the athlete then walks there and plays.
  bool FamousGoToDoSport();
  FamousState State() const { return famousState; }
  Object& ShowEffect() const { return *showEffect; }

  void Describe(Fields& fields) override;

 private:
  Ref<BaseSport> Sport() const;
  const DRFamous* Row() const;
  void RestartRest();
  Routine FamousRest(Ref<BaseSport> sport, int rest_seconds);

  Ref<Object> showEffect;

  FamousState famousState = FamousState::None;
  RoutineHandle restCoroutine;
  double _restTime = 0;  // when the rest began
};

class BaseSingleSportFamous : public BaseFamous {};

class ArrowFamous final : public BaseSingleSportFamous {
 public:
  fh::SportEnum SportEnum() const override { return SportEnum::Arrow; }
  // Half the time she strikes a pose.
  void SetIdle() override;
};

}  // namespace fh
