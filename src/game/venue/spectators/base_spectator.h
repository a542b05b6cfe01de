// A figure in a sport's stands. At the basketball court it can be made to cheer under a bubble of cash, which
// one tap collects; those of the other sports only watch, and need neither a bubble nor a tap target.
#pragma once

#include <vector>

#include "game/presentation/taps/base_click_eventer.h"
#include "game/sports/sport_enum.h"

namespace fh {

class Animator;

class SpectatorClickEventer final : public BaseClickEventer {
 public:
  void OnClick() override {
    if (ClickAction) ClickAction();
  }

  Action ClickAction;
};

// What the figure does while it is not cheering.
enum class SpectatorActionType { Sit, Stand };
constexpr auto NamesOf(SpectatorActionType) { return std::to_array<std::string_view>({"sit", "stand"}); }

enum class SpectatorStage { Sit, Cheer, Award };

class BaseSpectator : public Component {
 public:
  // Those that are enabled.
  static const std::vector<Ref<BaseSpectator>>& OfSport(SportEnum sport);

  virtual SportEnum GetSportEnum() const = 0;

  // Until it is tapped, or its time is up.
  void ShowPopCash();
  // Its cash, that a tap takes.
  bool IsAwardShown() const {
    return _stage == SpectatorStage::Award && awardObj && awardObj->IsActiveSelf();
  }

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();
  void StateSit();
  void StateAwardNew();

  Ref<Animator> animator;
  Ref<Object> awardObj;
  Ref<Object> cashObj;
  Ref<Object> diamondObj;
  Ref<SpectatorClickEventer> clickEventer;
  SpectatorActionType actionType = SpectatorActionType::Sit;
  SpectatorStage _stage = SpectatorStage::Sit;
};

class CommonSpectator final : public BaseSpectator {
 public:
  SportEnum GetSportEnum() const override { return _sportEnum; }
  void Describe(Fields& fields) override;

 private:
  SportEnum _sportEnum = SportEnum::None;
};

}  // namespace fh
