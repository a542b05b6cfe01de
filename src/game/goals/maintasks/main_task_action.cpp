// Where the player is led for each kind of main task.
#include "game/foundation/tables/goal_rows.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/mainscreen/hud/shortcuts.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {

void MainTaskMgr::GetAction() const {
  const DRMainTask* task = Current();
  if (task == nullptr) return;
  switch (static_cast<MainTaskType>(task->Type)) {
    case MainTaskType::Gates: return VisitGates();
    case MainTaskType::LockerLevel: return VisitLockers();
    case MainTaskType::RebirthLevel: OpenUIForm(UIFormId::RebronPanel); return;
    default: return;
  }
}

}  // namespace fh
