// The guide character and her speech bubble, whose text is typed out in real time.
#pragma once

#include <optional>
#include <string_view>

#include "engine/objects/component.h"
#include "engine/tweens/tween.h"

namespace fh {

class Animator;
class RectTransform;
class Text;

class GuideTip final : public Component {
 public:
  void Describe(Fields& fields) override;

  // With `wants_tap`, a hand asks for one.
  void Show(std::string_view text_key, bool wants_tap);
  // Goes to the half of the screen that this point, in pixels, is not in.
  void KeepClearOf(Vec2 screen_point);
  bool IsTyping() const { return typing_.IsActive(); }
  void FinishTyping();
  // Shrinks away.
  void Dismiss();
  void Hide();

  // In screen pixels; none unless it asks for a tap.
  std::optional<Vec2> HandPoint() const;

 private:
  void MoveTo(bool top);

  Ref<RectTransform> mTipObj;
  Ref<Text> mTipText;
  Ref<Object> tapHand;
  Ref<Animator> animator;
  // From the edge of the screen that it stands at.
  float topMargin = 0;
  float bottomMargin = 0;

  Tween typing_;
  bool is_dismissed_ = false;
};

}  // namespace fh
