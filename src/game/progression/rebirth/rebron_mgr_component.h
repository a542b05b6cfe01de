// Rebirth trades the venue that the player has built for a lasting factor on every profit. Nothing that began
// in the old venue, be it a walk, a game or art that was loading, acts in the new one.
#pragma once

#include "framework/framework_component.h"

namespace fh {

class RebronMgrComponent : public FrameworkComponent {
 public:
  // The factor of the current level, with its card.
  double GetBronLvCoefficient() const;
  // That of any level, in the whole numbers that the player is shown.
  int GetShownMultiple(int lv) const;
  int GetMaxLv() const;
  // There is a next level, it is on sale, and the gold is there.
  bool CanAffordNextLevel() const;

  // Takes the price and raises the level, which Rebron() must then build. False, and nothing changes, when
  // the player cannot afford it.
  bool PayForNextLevel();
  // Starts the venue anew at the current level, and calls back when it has come to life.
  void Rebron(Action callback);

  // From Rebron() until just before it calls back.
  bool IsReborning = false;

 private:
  void ClearSetting();
  void ClearAllEntites();
  void ClearVenue();
  void RefreshAsset(Action callback);
  void BringVenueToLife();
};

}  // namespace fh
