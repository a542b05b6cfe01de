// Beside a ScrollView whose content has a GridLayout: makes each child a page as large as the view, and turns
// one page for each swipe. Pages added after Init() wait for the next.
#pragma once

#include <functional>
#include <vector>

#include "engine/objects/component.h"
#include "engine/tweens/tween.h"

namespace fh {

class GridLayout;
class RectTransform;
class ScrollView;

class EasyAutoGrid : public Component {
 public:
  using PageAction = std::function<void(int index, int lastIndex)>;

  // `onPage` is called whenever a page has come to rest in the middle.
  void Init(int initIndex, PageAction onPage);
  // An index that is no page is ignored.
  void MoveToIndexHorizontal(int index);

  void LateUpdate() override;

 private:
  int LastIndex() const { return static_cast<int>(trans.size()) - 1; }
  Vec2 PositionOf(int index) const;
  void FitPages();
  void Report() const;
  void DragEnd(float swipe);

  std::vector<Ref<RectTransform>> trans;
  Ref<ScrollView> rect;
  Ref<GridLayout> grid;
  Vec2 page_size_{0};
  int curIndex = 0;
  PageAction action;
  Tween moveTween;
};

}  // namespace fh
