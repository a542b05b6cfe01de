// Shows the terrain of the current rebirth level.
#pragma once

#include "framework/framework_component.h"
#include "game/presentation/entities/base_art_mgr.h"
#include "game/venue/art/art_slot.h"

namespace fh {

// Named by the registry; nothing is asked of it.
class TerrainMgrComponent final : public FrameworkComponent {};

class TerrainArtMgr final : public BaseArtMgr<TerrainArtMgr> {
 public:
  // -1 for a level without a row.
  static int GetTerrainEntityID(int rebornLv);

 private:
  void ShowArt() override;

  ArtSlot terrain_;
};

}  // namespace fh
