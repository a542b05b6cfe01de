// The way to the teams: grey until the basketball court is large enough, which also opens team matches for
// good, and with a dot while a team can train for free or another can be hired.
#pragma once

#include "game/mainscreen/hud/hud_part.h"

namespace fh {

class Image;

class HUDTeamButton : public HUDPart {
 public:
  // A team is hired, or the basketball court is large enough for one.
  static bool AreTeamsWithinReach();

  void Describe(Fields& fields) override;
  void RefreshEverySecond() override;

 private:
  void OnClickSportTeamBtn();

  Ref<Object> teamLock;
  Ref<Image> teamIcon;
  Ref<Object> m_SportTeamTip;
  Ref<Object> m_honorBtn;
};

}  // namespace fh
