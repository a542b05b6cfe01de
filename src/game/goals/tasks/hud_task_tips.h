// Tells the player on the main screen, once for each, that an achievement can be claimed.
#pragma once

#include "game/foundation/registry/game_entry.h"
#include "game/goals/tasks/task_mgr_component.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/mainscreen/hud/hud_part.h"

namespace fh {

class HUDTaskTips : public HUDPart {
 public:
  void CheckAttention() override {
    if (GameEntry::TaskMgr().AnnounceAchieved()) HUDForm::Instance()->ShowTaskDoneTip();
  }
};

}  // namespace fh
