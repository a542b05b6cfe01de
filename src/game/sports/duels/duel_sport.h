// Boxing and fencing: group sports whose places come in pairs, two to a ring or a piste. The players stand at
// the places themselves, and come out beside them.
#pragma once

#include "game/foundation/registry/game_entry.h"
#include "game/sports/group/base_multi_sport.h"
#include "game/sports/sport_events.h"

namespace fh {

class DuelSportPoint : public BaseMultiSportPoint {
 public:
  Vec3 ExitCustomerPoint() const { return exitCustomerPoint->Position(); }

  void Describe(Fields& fields) override;

 private:
  Ref<Object> exitCustomerPoint;
};

class BaseDuelSport : public BaseMultiSport {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 SpotOf(int index) const override { return SportPoints()[index]->CustomerPosition(); }
  void OnSportStateChange(const MultiSportStageChangeEventArgs& args);
};

template <SportEnum kSport>
class DuelSport final : public SportOf<BaseDuelSport, kSport> {
  void UpdateArtOnOpend(const DRSportStage& stage) override {
    BaseDuelSport::UpdateArtOnOpend(stage);
    GameEntry::Event().Fire(ReferencePool::Acquire<PlacesShownEventArgs<kSport>>());
  }
};

}  // namespace fh
