// The plus signs that point the player at the next sport to build and the next archery lane to buy.
//
// An empty lot is tagged with its sport's name and has a child "Plus". The archery building is tagged
// "ArrowVenue" and has "SportPosPlus/Plus" and "SportPosPlus/ShadowGroup", whose child "n" marks the lane
// that can be bought while there are n.
#pragma once

#include "framework/framework_component.h"
#include "game/sports/sport_enum.h"

namespace fh {

class PlusMgr final : public FrameworkComponent {
 public:
  // Null while no such lot is shown.
  Object* GetEmptySportVenue(SportEnum sport) const;
  void HidePlus() const;
  void CheckAndActiveNextSportPlus() const;
  void ActiveArrowSportPos() const;
  // All three, for a venue that has just been rebuilt.
  void ResetMarkers() const;
  // Celebrates the place that has just been bought.
  void GetNextArrowPos(SportEnum sport) const;
  // Makes a video button beckon.
  void AddAdButtonAnimation(Object& button) const;
};

}  // namespace fh
