// The face of the double-income button: a restless coin while none runs, and otherwise the time left, which
// flashes when it is nearly over.
#pragma once

#include "engine/objects/component.h"
#include "engine/tweens/tween.h"

namespace fh {

class AdCanWatchButtonAnimation;
class Text;

class DoubleAdButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateTime();
  void SetFlashing(bool flashes);

  Ref<Text> timeText;
  // Stands in for the time.
  Ref<Object> caption;
  Ref<AdCanWatchButtonAnimation> m_doubleCoinAnim;
  Color runningColor;
  Color endingColor;

  Tween m_ColorSequence;
};

}  // namespace fh
