// Runs the cheer cycles at the basketball court, one after another with a pause between. In each, spectators
// rise in pairs with cash to tap, and enough taps end it with the offer of a multiple of their gold.
#pragma once

#include <vector>

#include "framework/framework_component.h"
#include "game/sports/sport_enum.h"

namespace fh {

class BaseSpectator;

class SpectatorMgrComponent : public FrameworkComponent {
 public:
  static constexpr SportEnum kSport = SportEnum::Basketball;

  // Each ends a running cycle without its offer. The first begins with the pause, the second with a cycle.
  void StartSpectator();
  void StartPopCircle();

  // Those who show no cash now.
  static std::vector<Ref<BaseSpectator>> GetNoPopSpectators();

  // Credits and counts one tap, and gives its gold.
  double PayTap(Vec3 position);
  // What is offered on top of so many taps.
  static double RewardFor(int taps);

  bool IsShowSpectator() const { return is_cheering_; }
  // In the latest cycle.
  int ClickCount() const { return click_count_; }

 private:
  Routine PopCircle();
  void SetCheering(bool is_cheering);
  void Pause();

  bool is_cheering_ = false;
  int click_count_ = 0;
};

}  // namespace fh
