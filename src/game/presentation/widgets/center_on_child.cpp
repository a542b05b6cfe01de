/*
 * Scrolls a horizontal list so that a chosen child stands in the middle of the view.
 * `_childrenPos` holds, in child order, the content's x that centres each child. `SetCenter` picks
 * one as the target, `LateUpdate` eases towards it, and a drag calls the easing off; `InitCenter`
 * jumps there at once.
 */
#include "game/presentation/widgets/center_on_child.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/ui/controls/scroll_view.h"

namespace fh {
namespace {

constexpr float kArrivalDistance = 0.01f;

}  // namespace

void CenterOnChild::SetCenter(int index) {
  RefreshChildrenPos();
  if (_childrenPos.empty()) return;
  // Any index outside the list means the first child: with 5 children, both -1 and 5 become 0, and
  // listeners are told 0.
  if (index < 0 || index >= Count()) index = 0;
  _targetPos = _childrenPos[index];
  _centering = true;
  onCenter.Emit(index, Count());
}

void CenterOnChild::InitCenter(int index) {
  SetCenter(index);
  if (_centering) _scrollView->Content().SetAnchoredPosition({_targetPos, 0});
}

void CenterOnChild::OnCreate() {
  _scrollView = GetObject().Get<ScrollView>();
  if (_scrollView) grid = _scrollView->Content().GetObject().Get<UHorizontalLayoutGroup>();
  if (!grid) {
    Log::Error("CenterOnChild: {}",
               _scrollView ? "No GridLayoutGroup on the ScrollRect's content" : "No ScrollRect");
    SetEnabled(false);
    return;
  }
  // `LateUpdate` does its own limiting and gliding, so the view's are turned off, or both would
  // move the content.
  _scrollView->movement = ScrollMovement::Unrestricted;
  _scrollView->inertia = false;
}

void CenterOnChild::LateUpdate() {
  if (Count() != grid->ChildrenCout()) RefreshChildrenPos();
  if (_childrenPos.empty()) return;
  float x = _scrollView->Content().AnchoredPosition().x;
  if (_centering) {
    // Covers a share of what remains each frame; the clamp stops a long frame from overshooting.
    x = Lerp(x, _targetPos, Clamp01(centerSpeed * Time::Delta()));
    _centering = std::abs(x - _targetPos) >= kArrivalDistance;
  }
  // Later children need a smaller x, so the last place is the lower limit and the first the upper.
  // With places 0, -100 and -200, an x of 30 becomes 0 and -250 becomes -200. This limits drags
  // too.
  _scrollView->Content().SetAnchoredPosition(
      {std::min(std::max(x, _childrenPos.back()), _childrenPos.front()), 0});
}

void CenterOnChild::OnDrag(const PointerEvent&) {
  _centering = false;
  if (!_childrenPos.empty()) onDrag.Emit(ClosestIndex(), Count());
}

void CenterOnChild::RefreshChildrenPos() {
  _childrenPos.clear();
  for (const RectTransform* child : grid->Items())
    _childrenPos.push_back(_scrollView->PositionCentering(*child).x);
}

int CenterOnChild::ClosestIndex() const {
  const float x = _scrollView->Content().AnchoredPosition().x;
  // On a tie the earlier child wins. An empty list would give 0, which is no valid index, so
  // `OnDrag` tests for that first.
  const auto closest =
      std::ranges::min_element(_childrenPos, {}, [=](float place) { return std::abs(place - x); });
  return static_cast<int>(closest - _childrenPos.begin());
}

}  // namespace fh
