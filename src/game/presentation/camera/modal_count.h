// For a modal form, which keeps the player from moving the venue camera while it is open.
#pragma once

#include "game/presentation/camera/camera_action_mgr.h"

namespace fh {

// 1 at its opening and -1 at its closing, when the camera may be gone already.
inline void CountModalForm(int change) {
  if (const auto rig = CameraActionMgr::Instance()) rig->SetCanInputCount(rig->CanInputCount() + change);
}

}  // namespace fh
