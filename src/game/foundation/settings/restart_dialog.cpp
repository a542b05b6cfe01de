#include "game/foundation/settings/restart_dialog.h"

#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"

namespace fh {

void ShowRestartDialog() {
  GameEntry::UI().CloseAllLoadingUIForms();
  GameEntry::UI().CloseAllLoadedUIForms();
}

}  // namespace fh
