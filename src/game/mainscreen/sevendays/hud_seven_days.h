// The seven-day activity on the main screen: its button with the time left, and, once the days are over, the
// summary that pays what the player earned but did not claim.
#pragma once

#include "game/mainscreen/hud/hud_part.h"

namespace fh {

class Text;

class HUDSevenDays : public HUDPart {
 public:
  void Describe(Fields& fields) override;
  void RefreshEverySecond() override;

 private:
  Ref<Object> m_SevenActivityBtn;
  Ref<Text> m_SevenActicityText;
  Ref<Object> m_SevenActivityNotice;

  bool _isShowSevenReward = false;  // the summary has been queued
};

}  // namespace fh
