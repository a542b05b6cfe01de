/*
 * Turns a failed save into words for the player and shows them. SaveFailureReason picks a text by
 * the kind of fault, and TellSaveFailed puts that text into a dialog. The message for the end of
 * the run is built apart from these, from the exception's own text.
 */
#include "game/foundation/settings/save_notice.h"

#include <fmt/core.h>

#include "engine/preferences/preferences.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {
namespace {

PreferencesFault FaultOf(const std::exception& error) {
  // The cast gives null for an exception of another type, which then counts as Unwritable.
  const auto* store_error = dynamic_cast<const PreferencesError*>(&error);
  return store_error != nullptr ? store_error->Fault() : PreferencesFault::Unwritable;
}

}  // namespace

std::string SaveFailureReason(const std::exception& error) {
  const LocalizationMgrComponent& texts = GameEntry::LocalizationMgr();
  switch (FaultOf(error)) {
    case PreferencesFault::NoRoom: return texts.GetString("SaveFailedNoRoom");
    case PreferencesFault::Busy: return texts.GetString("SaveFailedBusy");
    // Leaves the switch for the general text below, which also serves any value without a case.
    case PreferencesFault::Unwritable: break;
  }
  return texts.GetString("SaveFailedUnwritable");
}

void TellSaveFailed(const std::string& reason) {
  const LocalizationMgrComponent& texts = GameEntry::LocalizationMgr();
  const std::string content = fmt::format("{}\n{}", reason, texts.GetString("SaveFailed2"));
  OpenUIForm(UIFormId::SystemSure,
             SureFormData::Create(texts.GetString("SaveFailed1"), content, texts.GetString("OK"), "", {}));
}

void TellSavedAgain() {
  OpenUIForm(UIFormId::TiaoFu, TiaoFuFormData::Create(GameEntry::LocalizationMgr().GetString("SavedAgain")));
}

// Uses neither GameEntry nor the translated texts, so it does not depend on the game's components
// still being there.
std::string EndWithoutSave(const std::exception& error) {
  return fmt::format(
      "The game could not be saved as it quit, and what was played since the last save is lost. {}",
      error.what());
}

}  // namespace fh
