// The venue camera while a sport's upgrade form is open: it frames the sport above the form, shows off each
// new stage, and goes back to the whole screen and the player's zoom when the form is left.
#pragma once

#include "engine/objects/component.h"
#include "game/sports/sport_enum.h"

namespace fh {

struct DRSportStage;

class SportCamera final : public Component {
 public:
  // Each remembers the player's zoom and flies there; false when the tables name no such view.
  static bool FocusSport(SportEnum sport);
  static bool FocusStage(const DRSportStage& stage);

  // Begins once the form is on its way in.
  void Enter(SportEnum sport);
  // Calls back when it returns to the sport.
  void ShowStage(const DRSportStage& stage, Action done);
  bool IsShowingStage() const;
  // With `keep_view` the camera stays as it is, for the form of another sport to take over.
  void Leave(bool keep_view);

 private:
  SportEnum sport_ = SportEnum::None;
  bool _isMovedCamera = false;
};

}  // namespace fh
