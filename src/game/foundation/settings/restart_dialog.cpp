#include "game/foundation/settings/restart_dialog.h"

#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/goals/tutorial/guide_mgr_component.h"

namespace fh {

void ShowRestartDialog() {
  GameEntry::UI().CloseAllLoadingUIForms();
  GameEntry::UI().CloseAllLoadedUIForms();
  GameEntry::GuideMgr().Stop();
}

}  // namespace fh
