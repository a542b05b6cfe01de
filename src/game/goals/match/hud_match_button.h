// The timed match on the main screen: the way in, then the time left, then the way to the reward.
#pragma once

#include "game/mainscreen/hud/hud_part.h"

namespace fh {

class Text;

class HUDMatchButton : public HUDPart {
 public:
  void Describe(Fields& fields) override;
  void OnScreenOpen() override { OnMatchStateChange(); }
  void RefreshEverySecond() override;

  // Hides the button between two matches.
  void OnMatchStateChange();

 private:
  void OnClick();

  Ref<Object> entryPart;
  Ref<Object> runningPart;
  Ref<Object> rewardPart;
  Ref<Text> entryTime;
  Ref<Text> runningTime;
};

}  // namespace fh
