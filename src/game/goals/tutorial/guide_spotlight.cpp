#include "game/goals/tutorial/guide_spotlight.h"

#include "engine/ui/graphic.h"

namespace fh {
namespace {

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
  mEffect->SetPosition({center, 0});
}

void GuideSpotlight::Open(int fingerId) {
  const int chosen = fingerId >= 1 && fingerId <= std::ssize(mEffectHands) ? fingerId : 1;
  for (int id = 1; const Ref<Object>& hand : mEffectHands) hand->SetActive(id++ == chosen);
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
