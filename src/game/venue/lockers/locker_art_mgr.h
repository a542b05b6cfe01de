// The locker room is two pieces of art: the lockers of the rebirth level, and round them a building that
// grows with the room's level.
#pragma once

#include <vector>

#include "game/presentation/entities/base_art_mgr.h"
#include "game/venue/art/art_slot.h"
#include "game/venue/art/building_entity_logic.h"

namespace fh {

class Locker;
class Text;

// On the top object of a lockers model.
struct LockerGroup final : Component {
  void Describe(Fields& fields) override;

  // Shows how many lockers are free.
  Ref<Text> m_CountText;
};

class LockersEntityLogic final : public BuildingEntityLogic {
 public:
  void OnShow(const UserData& userData) override;
};

class LockerArtMgr final : public BaseArtMgr<LockerArtMgr> {
 public:
  // Every locker of the model that is shown, unlocked or not.
  std::vector<Locker*> Lockers() const;

 private:
  void ShowArt() override;

  ArtSlot lockers_;
  ArtSlot building_;
};

}  // namespace fh
