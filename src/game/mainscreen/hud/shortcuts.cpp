#include "game/mainscreen/hud/shortcuts.h"

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/venue_rows.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/camera/camera_focus_info.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {
namespace {

void FlyTo(Vec3 position, float distance) {
  CameraActionMgr::Instance()->SaveDistance();
  CameraActionMgr::Instance()->FocusCameraOnTarget(position, distance);
}

}  // namespace

void VisitGates() {
  FlyTo(CameraFocusInfo::GateFocusData.TargetPos, CameraFocusInfo::GateFocusData.Distance);
  OpenUIForm(UIFormId::GatePanel);
}

void VisitLockers() {
  if (const auto* room = Table<DRLockerData>().GetDataRow(GameEntry::SettingMgr().Locker.m_Lv))
    FlyTo(room->CameraOffset, room->Distance);
  OpenUIForm(UIFormId::LockerPanel);
}

}  // namespace fh
