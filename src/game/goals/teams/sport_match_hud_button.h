// The day's cup on the main screen. It is there from the first hire, and goes once the cup's result was seen.
#pragma once

#include "game/mainscreen/hud/hud_part.h"

namespace fh {

class Text;

class SportMatchHUDButton : public HUDPart {
 public:
  // The bracket while the player is still in the cup, and the result afterwards.
  static void OpenCup();

  void Describe(Fields& fields) override;
  void RefreshEverySecond() override;

 private:
  void OnClickSportMatchBtn();

  Ref<Object> noticeImage;
  Ref<Text> matchTime;
};

}  // namespace fh
