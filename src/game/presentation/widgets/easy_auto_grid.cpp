/*
 * Turns the children of a scroll view's content into full-size pages and moves between them one at
 * a time. Init comes first: it fills the page list and the references that the rest reads, and
 * LateUpdate does nothing while that list is empty. A finished drag goes through DragEnd to
 * MoveToIndexHorizontal, which sets curIndex and starts the tween that reports the page on
 * arrival. LateUpdate holds the content between the first and last page.
 */
#include "game/presentation/widgets/easy_auto_grid.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout_group.h"
#include "game/presentation/widgets/event_trigger_listener.h"

namespace fh {
namespace {

constexpr float kFirstReportSeconds = 0.1f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kLeastSwipePixels = 20;

}  // namespace

void EasyAutoGrid::Init(int initIndex, PageAction onPage) {
  rect = GetObject().Require<ScrollView>();
  rect->horizontal = true;
  rect->movement = ScrollMovement::Unrestricted;
  rect->inertia = false;
  grid = rect->Content().GetObject().Require<GridLayout>();
  const std::vector<RectTransform*> pages = grid->Items();
  trans.assign(pages.begin(), pages.end());
  action = std::move(onPage);
  moveTween.Kill();
  if (trans.empty()) return;

  EventTriggerListener& listener = EventTriggerListener::Get(GetObject());
  listener.onDragStart.Unsubscribe(this);
  listener.onEndDrag.Unsubscribe(this);
  listener.onDragStart.Subscribe(this, [this](Object&) { moveTween.Kill(); });
  listener.onEndDrag.Subscribe(this, [this, &listener](Object&) {
    DragEnd(listener.Event().position.x - listener.Event().pressPosition.x);
  });

  curIndex = std::clamp(initIndex, 0, LastIndex());
  FitPages();
  // The delay is kept in moveTween as well, so a drag or a move that begins within it cancels this
  // first report.
  moveTween = Tween::Delay(this, kFirstReportSeconds, [this] { Report(); });
}

void EasyAutoGrid::MoveToIndexHorizontal(int index) {
  if (index < 0 || index > LastIndex()) return;
  curIndex = index;
  moveTween.Kill();
  moveTween =
      Tween::AnchoredMove(rect->Content(), PositionOf(index), kTurnSeconds).OnComplete([this] { Report(); });
}

void EasyAutoGrid::LateUpdate() {
  if (trans.empty()) return;
  if (rect->GetRectTransform().Size() != page_size_) FitPages();
  RectTransform& content = rect->Content();
  // The content's x falls as the index rises: with pages centred at 0, -300 and -600, an x of 50
  // becomes 0 and -700 becomes -600.
  const float x =
      std::min(std::max(content.AnchoredPosition().x, PositionOf(LastIndex()).x), PositionOf(0).x);
  content.SetAnchoredPosition({x, 0});
}

Vec2 EasyAutoGrid::PositionOf(int index) const { return {rect->PositionCentering(*trans[index]).x, 0}; }

void EasyAutoGrid::FitPages() {
  RectTransform::UpdateLayouts();
  page_size_ = rect->GetRectTransform().Size();
  grid->SetColumns(LastIndex() + 1, page_size_);
  rect->Content().SetAnchoredPosition(PositionOf(curIndex));
}

void EasyAutoGrid::Report() const {
  if (action) action(curIndex, LastIndex());
}

void EasyAutoGrid::DragEnd(float swipe) {
  // A swipe of -35 gives 1, the next page; one of exactly 20 gives 0, and the current page slides
  // back and is reported again.
  const int turn = swipe > kLeastSwipePixels ? -1 : swipe < -kLeastSwipePixels ? 1 : 0;
  MoveToIndexHorizontal(std::max(std::min(curIndex + turn, LastIndex()), 0));
}

}  // namespace fh
