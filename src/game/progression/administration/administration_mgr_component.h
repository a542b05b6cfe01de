// The rules for building sports: one after another in the order of their numbers, each once the venue has
// been reborn often enough.
#pragma once

#include "framework/framework_component.h"
#include "game/progression/upgrade/offer.h"
#include "game/sports/sport_enum.h"

namespace fh {

enum class AdministrationBuildItemType {
  Builded,
  ToBuild,
  ConditionBuildForPreviousVenue,
  ConditionBuildForRebornLv,
};

class AdministrationMgrComponent final : public FrameworkComponent {
 public:
  double GetBuildPrice(SportEnum sport) const;
  AdministrationBuildItemType GetBuildType(SportEnum sport) const;
  // Nothing is on offer but the next sport.
  Offer GetBuildOffer(SportEnum sport) const;
  bool CanBuildNext() const;

  // Pays and builds, with touch input off until the sport stands. Unless a tutorial is running, `make_way` is
  // then called and the camera flies there. False, and nothing changes, when it cannot be built.
  bool Build(SportEnum sport, Action make_way);

 private:
  void Unveil(SportEnum sport, const Action& make_way);
};

}  // namespace fh
