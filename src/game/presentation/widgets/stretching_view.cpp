/*
 * Sizes a clipping rectangle to show a whole list or its last two entries, and keeps the arrow on
 * its upper edge. ShownHeight works out the height for the present state; Update applies it
 * directly, while OnClick flips the state and tweens towards it.
 */
#include "game/presentation/widgets/stretching_view.h"

#include "engine/animation/animator.h"
#include "game/foundation/sounds/sound_extensions.h"

namespace fh {
namespace {

constexpr int kFoldedEntries = 2;
constexpr float kMargin = 5;
constexpr float kShortListMargin = 10;
constexpr float kFoldSeconds = 0.1f;

}  // namespace

void StretchingView::Describe(Fields& fields) {
  FIELD(maskRect);
  FIELD(jianTou);
  FIELD(layoutGroup);
  OPTIONAL_FIELD(jinatouAni);
  HANDLER(OnClick);
}

void StretchingView::Update() {
  jianTou->GetObject().SetActive(CanFold());
  // While the fold tween runs it alone sets the height; otherwise this line would jump to the end
  // at once. At rest, the height follows entries that are added, removed or resized.
  if (!fold_.IsActive()) SetShownHeight(ShownHeight());
}

void StretchingView::OnClick() {
  if (!CanFold()) return;
  PlaySound(SoundId::Click);
  _isOpen = !_isOpen;
  TurnArrow();
  fold_.Kill();
  // Starting from the present height lets a click in mid-fold turn back without a jump.
  fold_ = Tween::Value(this, maskRect->Size().y, ShownHeight(), kFoldSeconds,
                       [this](float height) { SetShownHeight(height); });
}

bool StretchingView::CanFold() const { return layoutGroup->GetChildCount() > kFoldedEntries; }

float StretchingView::ListHeight() const {
  RectTransform& list = layoutGroup->GetRectTransform();
  return list.MeasureHeight(list.Size().x).preferred;
}

float StretchingView::ShownHeight() const {
  if (!CanFold()) return ListHeight() + kShortListMargin;
  if (_isOpen) return ListHeight() + kMargin;
  const std::vector<RectTransform*> entries = layoutGroup->Items();
  // Two entries need one gap: with heights 40 and 60 and a gap of 8, the result is 8 + 5 + 40 + 60
  // = 113.
  float height = layoutGroup->Gap() + kMargin;
  for (const RectTransform* entry : std::span(entries).last(kFoldedEntries)) height += entry->Size().y;
  return height;
}

void StretchingView::SetShownHeight(float height) {
  maskRect->SetHeight(height);
  jianTou->SetAnchoredPosition({jianTou->AnchoredPosition().x, height + jianTou->Size().y / 2});
}

void StretchingView::TurnArrow() {
  Object& arrow = jianTou->GetObject();
  arrow.SetLocalRotation(Euler(0, 0, _isOpen ? 180 : 0));
  if (!jinatouAni) return;
  jinatouAni->SetEnabled(!_isOpen);
  jinatouAni->GetObject().SetLocalScale(Vec3{1});
}

}  // namespace fh
