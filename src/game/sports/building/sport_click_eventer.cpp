/*
 * Routes a tap on a sport by whether the sport is opened in the settings, and grays the model
 * under the finger while it is pressed.
 */
#include "game/sports/building/sport_click_eventer.h"

#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/sounds/sound_id.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/taps/model_click_groups.h"
#include "game/progression/administration/administration_form_data.h"
#include "game/sports/archery/arrow_sport.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/sports/markers/plus_mgr.h"

namespace fh {

void SportClickEventer::OnClick() {
  // While a form is loading the tap is dropped entirely, without even a sound, so quick taps do
  // not open a second form.
  if (GameEntry::UI().IsAnyUIFormLoading()) return;
  PlaySound(SoundId::Click);
  if (SportEnum == SportEnum::Arrow && ArrowSport::Instance()) ArrowSport::Instance()->SetTipObj(false);
  if (GameEntry::SettingMgr().SportGroup.IsOpened(SportEnum)) {
    GameEntry::SportsMgr().ShowUpgradeForm(SportEnum);
  } else {
    OpenUIForm(UIFormId::Administration, AdministrationFormData::Create(AdministrationFormType::Build));
  }
}

void SportClickEventer::ShowPressed(bool is_pressed) const {
  // A sport that the manager knows grays its own building. Otherwise the model belongs to the
  // empty lot kept by PlusMgr, and with neither of them, or with a lot that has no click groups,
  // nothing happens.
  if (const Ref<BaseSport> sport = GameEntry::SportsMgr().GetSport(SportEnum)) {
    sport->ShowGrayModel(is_pressed);
  } else if (const Object* lot = GameEntry::PlusMgr().GetEmptySportVenue(SportEnum)) {
    if (auto* model = lot->Get<ModelClickGroups>()) is_pressed ? model->ShowGray() : model->ShowNormal();
  }
}

}  // namespace fh
