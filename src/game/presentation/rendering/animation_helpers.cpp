/*
 * Keeps a prop turning by letting each tween's completion start the next, so `delayTime` is waited
 * out before every turn.
 */
#include "game/presentation/rendering/animation_helpers.h"

#include "engine/tweens/tween.h"

namespace fh {

void Animation_RotateZ::Describe(Fields& fields) {
  FIELD(rotate);
  FIELD(time);
  FIELD(delayTime);
}

void Animation_RotateZ::Run() {
  Tween::LocalRotate(GetObject(), rotate, time).SetDelay(delayTime).SetEase(Ease::Linear).OnComplete([this] {
    Run();
  });
}

}  // namespace fh
