// Where the player is led for each kind of main task.
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/goal_rows.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/administration/administration_form_data.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/gates/gate_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"

namespace fh {
namespace {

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

}  // namespace

void MainTaskMgr::GetAction() const {
  const DRMainTask* task = Current();
  if (task == nullptr) return;
  switch (static_cast<MainTaskType>(task->Type)) {
    case MainTaskType::SportLevel:
    case MainTaskType::SportPlaces: UpgradeOrBuild(ToSportEnum(task->BuildId)); break;
    case MainTaskType::BuiltSports: OpenOffice(AdministrationFormType::Build); break;
    case MainTaskType::MarketingLevel: OpenOffice(AdministrationFormType::Marketing); break;
    case MainTaskType::Gates: GameEntry::GateMgr().ShowForm(); break;
    case MainTaskType::LockerLevel: GameEntry::LockerMgr().ShowForm(); break;
    case MainTaskType::RebirthLevel: OpenUIForm(UIFormId::RebronPanel); break;
    case MainTaskType::VendingCollections:
    case MainTaskType::SportCustomers: break;
  }
}

}  // namespace fh
