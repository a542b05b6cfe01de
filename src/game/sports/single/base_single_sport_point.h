// A place of a single sport. It is taken from the moment it is reserved until its game has been paid for.
// While the game runs the customer is hidden, and an animated figure of the same look plays in their place.
#pragma once

#include <optional>
#include <string>

#include "game/sports/building/base_sport_point.h"

namespace fh {

class SingleSportEquipment;

class BaseSingleSportPoint : public BaseSportPoint {
 public:
  // The game starts when the customer has arrived.
  void GoTo(Ref<Customer> customer) override;

  void SetFastExerciseEffect(bool isShow) const;
  void SetSportEquipment(Ref<SingleSportEquipment> equipment);

  void Describe(Fields& fields) override;

  // The entity of its equipment, or of the mark of an empty place.
  std::optional<int> PartSerialId;

 protected:
  // The game itself, of `time` seconds. It neither pays nor frees the place.
  virtual Routine OnSportPoint(Ref<Customer> customer, float time);

  // What the sports vary.
  virtual std::optional<int> ShowFigure(HumanEnum look) const = 0;
  // Shows the waiting circle, by default at the place. The figure is null when it could not be shown.
  virtual std::optional<int> BeginPlay(Object* figure, float time);
  virtual void EndPlay() {}

  // From the sport's current stage.
  std::string PropAnimation() const;
  std::optional<int> ShowSingleFigure(int entity_id, std::string animation, HumanEnum look) const;
  std::optional<int> ShowCircleFollowing(Object* figure, float time) const;

  Ref<SingleSportEquipment> m_Equipment;

 private:
  Routine DoSport(Ref<Customer> customer);
  Routine PlayByFigure(Ref<Customer> customer, float time);

  Ref<Object> fastExerciseEffect;
};

// A figure's clips are named for the sport's move and the player's sex: "swing m", "swing w".
std::string GetGolfAnimationName(std::string_view datatableName, SexEnum sexEnum);

class GolfSportPoint final : public SportPointOf<BaseSingleSportPoint, SportEnum::Golf> {
  std::optional<int> ShowFigure(HumanEnum look) const override;
};

class SkateSportPoint final : public SportPointOf<BaseSingleSportPoint, SportEnum::Skate> {
  std::optional<int> ShowFigure(HumanEnum look) const override;
  std::optional<int> BeginPlay(Object* figure, float time) override {
    return ShowCircleFollowing(figure, time);
  }
};

}  // namespace fh
