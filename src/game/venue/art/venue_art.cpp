/*
 * Gathers the separate updates of the venue's art into one list, so that a caller can start each
 * part with its own callback. Lockers, sports and vending machines go through their manager
 * components, the others straight through their art managers.
 */
#include "game/venue/art/venue_art.h"

#include "game/foundation/registry/game_entry.h"
#include "game/progression/administration/administration_building.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/art/terrain_art_mgr.h"
#include "game/venue/gates/gate_art_mgr.h"
#include "game/venue/lockers/locker_art_mgr.h"
#include "game/venue/lockers/locker_mgr_component.h"
#include "game/venue/vending/vending_mgr_component.h"

namespace fh::VenueArt {

void ShowSports(Action done) { GameEntry::SportsMgr().UpdateAll(std::move(done)); }

std::span<const Part> Parts() {
  // Static because the returned span only points at the array. The lambdas capture nothing, which
  // lets them convert to plain function pointers.
  static constexpr Part kParts[] = {
      [](Action done) { GameEntry::LockerMgr().UpdateAll(std::move(done)); },
      &ShowSports,
      [](Action done) { TerrainArtMgr::Instance()->UpdateArt(std::move(done)); },
      [](Action done) { GateArtMgr::Instance()->UpdateArt(std::move(done)); },
      [](Action done) { AdministrationArtMgr::Instance()->UpdateArt(std::move(done)); },
      [](Action done) { GameEntry::VendingMgr().UpdateAll(std::move(done)); },
  };
  return kParts;
}

void DropPendingUpdates() {
  LockerArtMgr::Instance()->Forget();
  TerrainArtMgr::Instance()->Forget();
  GateArtMgr::Instance()->Forget();
  AdministrationArtMgr::Instance()->Forget();
  VendingArtMgr::Instance()->Forget();
}

}  // namespace fh::VenueArt
