// A tap on the gates opens their form.
#pragma once

#include "game/foundation/registry/game_entry.h"
#include "game/venue/art/facility_click_eventer.h"
#include "game/venue/gates/gate_mgr_component.h"

namespace fh {

class GateClickEventer final : public FacilityClickEventer {
 private:
  void ShowForm() override { GameEntry::GateMgr().ShowForm(); }
};

}  // namespace fh
