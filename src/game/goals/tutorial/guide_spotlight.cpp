#include "game/goals/tutorial/guide_spotlight.h"

#include "engine/math/math.h"
#include "engine/ui/graphic.h"

namespace fh {
namespace {

// How far the hand leans out of the upright, away from the hole.
constexpr float kLeanDegrees = 32;
// Beside the screen's edge, the other way; the downward hand needs more of that to stay on the screen.
constexpr float kLeanBackDegrees = 10;
constexpr float kLeanBackFromAboveDegrees = 24;
// How far in from a button's corner the fingertip touches it, in the form's units: on the frame, clear of
// the words and the price in the middle, yet well inside what takes the press.
constexpr float kCornerInset = 16;
// What the hand needs beside its fingertip, and above or below it, in the form's units.
constexpr float kHandRoom = 120;
// Among a form's close-set buttons, a smaller hand keeps off the neighbours' words.
constexpr float kButtonHandScale = 0.8f;
constexpr int kFromBelow = 1;
constexpr int kFromAbove = 2;
constexpr int kFromLeft = 3;
constexpr int kFromRight = 4;

void Span(RectTransform& rect, Vec2 min, Vec2 max) {
  rect.SetAnchoredPosition((min + max) / 2.f);
  rect.SetSizeDelta(glm::max(max - min, Vec2{0}));
}

}  // namespace

void GuideSpotlight::Describe(Fields& fields) {
  FIELD(mFormRect);
  FIELD(mRayCast);
  FIELD(masks);
  FIELD(upMask);
  FIELD(downMask);
  FIELD(leftMask);
  FIELD(rightMask);
  FIELD(holeMask);
  FIELD(mEffect);
  FIELD(mEffectHands);
}

void GuideSpotlight::UpdateMask(Vec2 center, Vec2 size) {
  // On whole pixels, the panels meet without a seam.
  const float pixels = mFormRect->WorldRect().width / mFormRect->Size().x;
  const Vec2 min = mFormRect->ScreenToLocal(glm::round(center - size * pixels / 2.f));
  const Vec2 max = mFormRect->ScreenToLocal(glm::round(center + size * pixels / 2.f));
  const Rect form = mFormRect->LocalRect();
  Span(*holeMask, min, max);
  Span(*leftMask, form.Min(), {min.x, form.Max().y});
  Span(*rightMask, {max.x, form.Min().y}, form.Max());
  Span(*upMask, {min.x, max.y}, {max.x, form.Max().y});
  Span(*downMask, {min.x, form.Min().y}, {max.x, min.y});
  masks->SetActive(true);
  hole_center_ = center;
  hole_half_ = size * pixels / 2.f;
  pixels_ = pixels;
}

void GuideSpotlight::Open(int fingerId, bool at_corner) {
  int chosen = fingerId >= kFromBelow && fingerId <= kFromRight ? fingerId : kFromBelow;
  const Rect form = mFormRect->WorldRect();
  const Vec2 reach = at_corner ? glm::max(hole_half_ - kCornerInset * pixels_, hole_half_ / 2.f) : Vec2{0};
  const float scale = at_corner ? kButtonHandScale : 1;
  const float needs = kHandRoom * scale * pixels_;
  float degrees = 0;
  Vec2 tip = hole_center_;
  if (chosen >= kFromLeft) {
    // Sideways the upward hand is turned a quarter, its fingertip in the middle of the target's edge.
    const float side = chosen == kFromLeft ? -1.f : 1.f;
    tip.x += side * reach.x;
    degrees = side * 90;
    chosen = kFromBelow;
  } else {
    // From below or above, the fingertip touches the corner nearer the screen's edge, and the hand leans out
    // towards that edge if it has the room, or a little back if not. Too near the top or the bottom of the
    // screen, it comes from the other side.
    const float below = hole_center_.y - reach.y - form.Min().y;
    const float above = form.Max().y - hole_center_.y - reach.y;
    if (chosen == kFromAbove ? above < needs : below < needs) {
      chosen = chosen == kFromAbove ? kFromBelow : kFromAbove;
    }
    const float lean = hole_center_.x < form.Center().x ? -1.f : 1.f;
    const float rise = chosen == kFromAbove ? 1.f : -1.f;
    tip += Vec2{lean, rise} * reach;
    const float room = lean > 0 ? form.Max().x - tip.x : tip.x - form.Min().x;
    degrees = -lean * rise *
              (room >= needs          ? kLeanDegrees
               : chosen == kFromAbove ? -kLeanBackFromAboveDegrees
                                      : -kLeanBackDegrees);
  }
  for (int id = 1; const Ref<Object>& hand : mEffectHands) hand->SetActive(id++ == chosen);
  mEffect->SetPosition({tip, 0});
  mEffect->SetLocalRotation(Euler(0, 0, degrees));
  mEffect->SetLocalScale(Vec3(scale));
  mEffect->SetActive(true);
  mRayCast->SetRaycastTarget(false);
}

void GuideSpotlight::Shut() {
  mEffect->SetActive(false);
  mRayCast->SetRaycastTarget(true);
}

void GuideSpotlight::CloseMask() {
  Shut();
  masks->SetActive(false);
}

std::optional<Vec2> GuideSpotlight::HandPoint() const {
  return mEffect->IsActive() ? std::optional<Vec2>(mEffect->Position()) : std::nullopt;
}

}  // namespace fh
