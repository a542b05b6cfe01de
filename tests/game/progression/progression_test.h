// The fixture for tests of the forms on which the player spends.
#pragma once

#include "engine/ui/controls/selectable.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/game_test.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/taps/event_system_component.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {

class ProgressionTest : public GameTest {
 protected:
  static SettingMgrComponent& Saved() { return GameEntry::SettingMgr(); }
  static SportMgrComponent& Sports() { return GameEntry::SportsMgr(); }
  static CameraActionMgr& Rig() { return *CameraActionMgr::Instance(); }
  static double& Gold() { return Saved().Common.goldcoin; }
  static bool TakesInput() { return EventSystemComponent::Instance()->Active(); }
  static bool CanPress(std::string_view path) {
    return Ref(FindActive(path))->Require<Selectable>().IsInteractable();
  }

  // Also waits for the camera to come to rest.
  void Visit(std::string_view target, std::string_view form) {
    GameTest::Visit(target, form);
    Settle();
  }

  void Settle() {
    Wait(0.6);
    ASSERT_TRUE(WaitUntil([] { return !Rig().IsMove(); }));
  }

  // The tokens of the attribution events so far.
  std::vector<std::string> Milestones() const {
    std::vector<std::string> tokens;
    for (const HostCall& call : HostCalls("VXEventAdjust")) tokens.push_back(call.args.at(0));
    return tokens;
  }
};

}  // namespace fh
