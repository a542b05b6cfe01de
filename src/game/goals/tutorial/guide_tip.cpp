/*
 * Places the speech bubble at the bottom or top of the screen and types its text out with a tween.
 * Show puts the bubble back at the bottom, so KeepClearOf has to come after it. Dismiss plays the
 * leaving animation, while Hide switches the bubble off at once.
 */
#include "game/goals/tutorial/guide_tip.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"

namespace fh {
namespace {

constexpr float kCharactersPerSecond = 13;
constexpr float kShortestTyping = 0.1f;
constexpr float kLongestTyping = 3;

}  // namespace

void GuideTip::Describe(Fields& fields) {
  FIELD(mTipObj);
  FIELD(mTipText);
  FIELD(tapHand);
  FIELD(animator);
  FIELD(topMargin);
  FIELD(bottomMargin);
}

void GuideTip::Show(std::string_view text_key, bool wants_tap) {
  is_dismissed_ = false;
  MoveTo(false);
  mTipObj->GetObject().SetActive(true);
  animator->Play("guideTalkShow");
  tapHand->SetActive(wants_tap);
  mTipText->SetKey(text_key);
  mTipText->SetVisibleCharacters(0);
  const auto length = static_cast<float>(CharacterCount(mTipText->GetText()));
  // At 13 characters a second, 26 take 2 seconds; an empty text still takes 0.1, and 65 take 3
  // instead of 5.
  const float seconds = std::clamp(length / kCharactersPerSecond, kShortestTyping, kLongestTyping);
  const auto type = [this](float count) { mTipText->SetVisibleCharacters(static_cast<int>(count)); };
  typing_.Kill();
  typing_ =
      Tween::Value(this, 0, length, seconds, type).SetEase(Ease::Linear).SetRealTime().OnComplete([this] {
        FinishTyping();
      });
}

// On a screen 1000 pixels high, a point at 399 sends the bubble to the top, one at 400 to the
// bottom.
void GuideTip::KeepClearOf(Vec2 screen_point) { MoveTo(screen_point.y < Screen::Size().y * 0.4f); }

void GuideTip::MoveTo(bool top) {
  const Vec2 edge{0.5f, top ? 1 : 0};
  mTipObj->SetAnchors(edge, edge);
  mTipObj->SetPivot(edge);
  mTipObj->SetAnchoredPosition({0, top ? -topMargin : bottomMargin});
}

void GuideTip::FinishTyping() {
  typing_.Kill();
  mTipText->SetVisibleCharacters(std::nullopt);
}

void GuideTip::Dismiss() {
  // The flag lets the animation start only once after each Show, and ends HandPoint without
  // waiting for it.
  if (!std::exchange(is_dismissed_, true) && mTipObj->GetObject().IsActive()) animator->Play("guideTalkHide");
}

void GuideTip::Hide() {
  typing_.Kill();
  mTipObj->GetObject().SetActive(false);
}

std::optional<Vec2> GuideTip::HandPoint() const {
  return tapHand->IsActive() && !is_dismissed_ ? std::optional<Vec2>(tapHand->Position()) : std::nullopt;
}

}  // namespace fh
