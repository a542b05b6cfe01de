/*
 * Passes each visit on to the manager of that facility, which opens its own form.
 */
#include "game/mainscreen/hud/shortcuts.h"

#include "game/foundation/registry/game_entry.h"
#include "game/venue/gates/gate_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"

namespace fh {

void VisitGates() { GameEntry::GateMgr().ShowForm(); }

void VisitLockers() { GameEntry::LockerMgr().ShowForm(); }

}  // namespace fh
