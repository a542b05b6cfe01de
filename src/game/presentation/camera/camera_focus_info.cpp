/*
 * Finds a sport's camera row by the number of its enum value, and reads the close focus offset
 * from it.
 */
#include "game/presentation/camera/camera_focus_info.h"

#include "framework/data_tables/data_table_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/sport_info_rows.h"

namespace fh::CameraFocusInfo {

const DRSportCameraFocus* GetSportData(SportEnum sport) {
  return GameEntry::DataTable().GetDataTable<DRSportCameraFocus>().GetDataRow(static_cast<int>(sport));
}

Vec3 GetCloseFocusOffset(SportEnum sport) {
  const DRSportCameraFocus* row = GetSportData(sport);
  // A sport without a row gets zeros, which look the same as a stored zero offset.
  return row != nullptr ? row->CloseFocusPosition : Vec3{};
}

}  // namespace fh::CameraFocusInfo
