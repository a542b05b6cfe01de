// A handful of coins or gems that fly to their counter and end in a burst there. The first flies straight;
// the others fan out behind it.
#pragma once

#include <vector>

#include "engine/objects/component.h"
#include "engine/tweens/tween.h"

namespace fh {

// Its object is active for as long as a flight lasts.
class FlyingReward : public Component {
 public:
  void Describe(Fields& fields) override;

  // `from` is a point of the screen. A flight that is under way starts anew, and never lands.
  void Fly(Vec3 from, Action on_landing);
  bool IsFlying() const { return flight_.IsActive(); }
  void Stop();

 private:
  void Place(Vec3 from, float progress);
  void Land();

  std::vector<Ref<Object>> icons;
  // At the counter.
  Ref<Object> burst;
  float seconds = 1;

  Tween flight_;
};

}  // namespace fh
