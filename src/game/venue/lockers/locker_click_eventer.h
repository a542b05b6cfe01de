// A tap on the locker room opens its form.
#pragma once

#include "game/foundation/registry/game_entry.h"
#include "game/venue/art/facility_click_eventer.h"
#include "game/venue/lockers/locker_mgr_component.h"

namespace fh {

class LockerClickEventer final : public FacilityClickEventer {
 private:
  void ShowForm() override { GameEntry::LockerMgr().ShowForm(); }
};

}  // namespace fh
