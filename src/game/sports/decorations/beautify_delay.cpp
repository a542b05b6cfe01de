/*
 * Hides a piece by its renderers and effect, not by switching off its own object, and brings it
 * back by timer; the derived class extends both steps to the animators.
 */
#include "game/sports/decorations/beautify_delay.h"

#include "engine/animation/animator.h"
#include "engine/drawing/renderer.h"

namespace fh {

void SportBeautifyDelayNotDealWithAnimation::Describe(Fields& fields) {
  FIELD(effect);
  FIELD(delay);
}

void SportBeautifyDelayNotDealWithAnimation::DelayShow() {
  // Also stops a pending "DoAnimator" timer, which would otherwise set the hidden piece moving.
  CancelAllTimers();
  SetShown(false);
  StartTimer("Show", delay, [this] { Show(); });
}

void SportBeautifyDelayNotDealWithAnimation::Show() { SetShown(true); }

void SportBeautifyDelayNotDealWithAnimation::SetShown(bool is_shown) const {
  for (Renderer* renderer : GetObject().GetAllInChildren<Renderer>()) renderer->SetEnabled(is_shown);
  effect->SetActive(is_shown);
}

void SporBeautifyDelay::DelayShow() {
  SportBeautifyDelayNotDealWithAnimation::DelayShow();
  SetAnimated(false);
}

void SporBeautifyDelay::Show() {
  SportBeautifyDelayNotDealWithAnimation::Show();
  // Counts from the appearance: with a delay of 0.1 the piece shows at 0.1 seconds and moves at
  // 0.2.
  StartTimer("DoAnimator", delay, [this] { SetAnimated(true); });
}

void SporBeautifyDelay::SetAnimated(bool is_animated) const {
  for (Animator* animator : GetObject().GetAllInChildren<Animator>()) animator->SetEnabled(is_animated);
}

}  // namespace fh
