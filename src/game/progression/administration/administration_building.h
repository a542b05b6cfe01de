// The office in the venue: the manager that shows it, and its tap target.
#pragma once

#include "game/presentation/entities/base_art_mgr.h"
#include "game/venue/art/art_slot.h"
#include "game/venue/art/facility_click_eventer.h"

namespace fh {

class AdministrationArtMgr final : public BaseArtMgr<AdministrationArtMgr> {
 private:
  void ShowArt() override;

  ArtSlot office_;
};

// Opens the office's form on its build tab.
class AdministrationClickEventer final : public FacilityClickEventer {
 private:
  void ShowForm() override;
};

}  // namespace fh
