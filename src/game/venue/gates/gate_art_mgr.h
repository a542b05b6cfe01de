// The gates are one piece of art for each rebirth level, in which every gate looks installed or not as the
// saved game says.
#pragma once

#include <map>

#include "game/presentation/entities/base_art_mgr.h"
#include "game/venue/art/art_slot.h"
#include "game/venue/art/building_entity_logic.h"

namespace fh {

class Gate;

class GatesEntityLogic final : public BuildingEntityLogic {
 public:
  // The gates of the model that is shown, installed or not, by number. Empty while none is shown.
  static const std::map<int, Ref<Gate>>& GateDict();

  void UpdateGates();

  void OnShow(const UserData& userData) override;
  void OnHide() override;
};

class GateArtMgr final : public BaseArtMgr<GateArtMgr> {
 public:
  // Empty when no such gate is shown.
  static Ref<Gate> GetGate(int number);

 private:
  void ShowArt() override;

  ArtSlot gates_;
};

}  // namespace fh
