/*
 * Clears the screen of forms, stops the tutorial and puts up one dialog that explains the trouble
 * and ends the game. The steps before the dialog make sure that nothing covers it and that its
 * button can be pressed, so they must come first.
 */
#include "game/foundation/settings/restart_dialog.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/taps/event_system_component.h"

namespace fh {
namespace {

void QuitGame() {
  Log::Info("Quit Game!!!!");
  Application::Quit();
}

}  // namespace

void ShowRestartDialog() {
  // Forms that are still loading go as well, or one could appear over the dialog later.
  GameEntry::UI().CloseAllLoadingUIForms();
  GameEntry::UI().CloseAllLoadedUIForms();
  GameEntry::GuideMgr().Stop();
  // Taps may be switched off at this moment, and without them the player could not press the
  // button.
  EventSystemComponent::Instance()->SetActive(true);
  const LocalizationMgrComponent& texts = GameEntry::LocalizationMgr();
  std::string content = texts.GetString("Errorrestart2");
  // A restart meets the same damage, so the player is told what to restore or move away.
  if (const std::string& key = GameEntry::SettingMgr().DamagedKey(); !key.empty()) {
    content += "\n\n" + texts.GetString("ErrorrestartWhere", Preferences::Location(), key);
  }
  // Opened last, since the closing calls above would take this form down with the others.
  OpenUIForm(UIFormId::SystemSure, SureFormData::Create(texts.GetString("Errorrestart1"), content,
                                                        texts.GetString("Errorrestart3"), "", QuitGame));
}

}  // namespace fh
