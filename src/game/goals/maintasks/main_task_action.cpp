// Where the player is led for each kind of main task.
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/goal_rows.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/administration/shortcuts.h"
#include "game/venue/gates/gate_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"

namespace fh {

// Picks the form by the task's Type. BuildId is read only for the two kinds that lead to a single
// sport; the others open a form that needs no further choice. The task's progress is not touched
// here.
void MainTaskMgr::GetAction() const {
  using namespace Shortcuts;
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
    // Nothing opens for these two, so a tap on the button only makes its sound and puts the hand
    // away.
    case MainTaskType::VendingCollections:
    case MainTaskType::SportCustomers: break;
  }
}

}  // namespace fh
