/*
 * Sends the player to where a sport is paid for: the settings' record of opened sports decides
 * between the upgrade form and the office, whose start data carries the tab to show.
 */
#include "game/progression/administration/shortcuts.h"

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh::Shortcuts {

void OpenOffice(AdministrationFormType tab) {
  OpenUIForm(UIFormId::Administration, AdministrationFormData::Create(tab));
}

void UpgradeOrBuild(SportEnum sport) {
  if (GameEntry::SettingMgr().SportGroup.IsOpened(sport)) {
    GameEntry::SportsMgr().ShowUpgradeForm(sport);
  } else {
    OpenOffice(AdministrationFormType::Build);
  }
}

}  // namespace fh::Shortcuts
