/*
 * Runs the rename dialog: a name that is not blank is paid for unless the change is free, stored
 * in the settings and announced by an event. `RenameCount` decides both the charge and the price
 * label, so `Refresh` runs on opening and again after each change.
 */
#include "game/presentation/settings/rename_form.h"

#include "engine/text/utf8.h"
#include "engine/ui/controls/input_field.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/settings/venue_name.h"
#include "game/presentation/widgets/labels.h"

namespace fh {
namespace {

bool IsNextChangeFree() { return GameEntry::SettingMgr().Name.RenameCount <= 0; }

}  // namespace

void RenameForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(placeHolderText);
  FIELD(inputField);
  FIELD(freeLabel);
  FIELD(priceRow);
  FIELD(priceText);
  HANDLER(OnClickConfirmBtn);
  HANDLER(OnClickCloseBtn);
}

void RenameForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  Refresh();
}

void RenameForm::OnClickConfirmBtn() {
  PlaySound(SoundId::Click);
  if (IsBlank(inputField->GetText())) return;
  SettingMgrComponent& saved = GameEntry::SettingMgr();
  // The free change short-circuits past the charge. A charge that fails returns before the count
  // or the name is touched, so the player keeps the old name and the typed text. At a count of 0
  // nothing is taken; from 1 on it is 200.
  if (!IsNextChangeFree() && !saved.Common.TakeOffDiamond(kDiamondPrice)) {
    OpenUIForm(UIFormId::Tip,
               TipFormData::Create(GameEntry::LocalizationMgr().GetString("InsufficientDiamond")));
    return;
  }
  ++saved.Name.RenameCount;
  saved.Name.CurName = inputField->GetText();
  // Fired after the name is stored, because `NameViewer` reads it from the settings and not from
  // the event.
  GameEntry::Event().Fire(RefreshNameEventArgs::Create());
  Refresh();
}

// The field is emptied so that a second tap cannot buy the same name again.
void RenameForm::Refresh() {
  inputField->SetText("");
  SetText(placeHolderText, GameEntry::SettingMgr().Name.GetName());
  freeLabel->SetActive(IsNextChangeFree());
  priceRow->SetActive(!IsNextChangeFree());
  SetText(priceText, std::to_string(kDiamondPrice));
}

}  // namespace fh
