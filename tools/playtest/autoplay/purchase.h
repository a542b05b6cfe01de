// One thing that the player can buy with one tap.
#pragma once

#include "game/sports/sport_enum.h"

namespace fh {

struct Purchase {
  enum class Kind {
    Level,
    Place,
    TimeLevel,
    ProfitCoach,
    TimeCoach,
    Gates,
    Lockers,
    Marketing,
    Build,
    Rebirth
  };

  bool IsInSportForm() const { return kind <= Kind::TimeCoach; }
  bool SharesFormWith(const Purchase& other) const {
    return IsInSportForm() ? other.IsInSportForm() && sport == other.sport : kind == other.kind;
  }

  Kind kind = Kind::Level;
  // In diamonds for a coach, else in gold.
  double price = 0;
  SportEnum sport = SportEnum::None;
  int gate = 0;
};

}  // namespace fh
