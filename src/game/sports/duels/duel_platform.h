// A boxing ring or a fencing piste. It is there once one of its two places is bought, and in a game with an
// odd number of players it gives the one without a partner something to fight.
#pragma once

#include "engine/objects/component.h"
#include "game/sports/sport_enum.h"

namespace fh {

class Animator;
struct MultiSportStageChangeEventArgs;

class DuelPlatform : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit DuelPlatform(SportEnum sport) : sport_(sport) {}

  bool IsNeeded() const;
  virtual void RefreshShowObj();
  // The show has been running this long against the substitute.
  virtual void OnSoloShow(float /*seconds*/) {}

 private:
  bool HostsSolo(int players) const { return players % 2 == 1 && id == players / 2 + 1; }
  void ShowSubstitute(bool is_shown) const;
  void OnSportStateChange(const MultiSportStageChangeEventArgs& args);

  // From 1.
  int id = 0;
  Ref<Object> showObj;
  Ref<Object> singleFightObj;

  SportEnum sport_;
};

class BoxingPlatform final : public DuelPlatform {
 public:
  BoxingPlatform() : DuelPlatform(SportEnum::Boxing) {}

  void Describe(Fields& fields) override;
  void OnEnable() override;

 private:
  void OnSoloShow(float seconds) override;

  // The sandbag's.
  Ref<Animator> animator;
};

class FencingPlatform final : public DuelPlatform {
 public:
  FencingPlatform() : DuelPlatform(SportEnum::Fencing) {}

  void Describe(Fields& fields) override;
  void OnEnable() override;

 private:
  void RefreshShowObj() override;

  // Stands in for a piste that is not needed yet.
  Ref<Object> emptyObj;
};

}  // namespace fh
