// The bounce of a sport's building when a level is bought.
#pragma once

#include "engine/objects/component.h"
#include "engine/tweens/tween.h"

namespace fh {

class SportUpgradeAnimation final : public Component {
 public:
  // From the beginning, however far the last one had come.
  void Play() {
    constexpr float kSecondsEachWay = 0.2f;
    constexpr float kStretch = 2.5f;
    bounce_.Kill();
    aniTransform->SetLocalScale(Vec3{1});
    bounce_ = Tween::Sequence(this)
                  .Append(Tween::Scale(*aniTransform, {1, kStretch, 1}, kSecondsEachWay))
                  .Append(Tween::Scale(*aniTransform, 1, kSecondsEachWay));
  }

  void Describe(Fields& fields) override { FIELD(aniTransform); }

 private:
  Ref<Object> aniTransform;
  Tween bounce_;
};

}  // namespace fh
