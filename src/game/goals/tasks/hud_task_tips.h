// Tells the player on the main screen, once for each, that an achievement can be claimed, and keeps a dot on
// the Goals button for as long as any reward there waits.
#pragma once

#include "game/mainscreen/hud/hud_part.h"

namespace fh {

class HUDTaskTips : public HUDPart {
 public:
  // An achievement or the main goal can be claimed.
  static bool IsRewardWaiting();

  void Describe(Fields& fields) override;
  void RefreshEverySecond() override;
  void CheckAttention() override;

 private:
  Ref<Object> m_TaskNotification;
};

}  // namespace fh
