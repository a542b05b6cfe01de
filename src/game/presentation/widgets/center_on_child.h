// Beside a horizontal ScrollView whose content has a UHorizontalLayoutGroup: after a drag the child nearest
// to the middle comes to rest there, and the first and last child go no further than the middle.
#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_events.h"

namespace fh {

class ScrollView;

class UHorizontalLayoutGroup : public RowLayout {
 public:
  int ChildrenCout() const { return static_cast<int>(Items().size()); }
};

class CenterOnChild : public Component, public DragHandler {
 public:
  void Describe(Fields& fields) override { FIELD(centerSpeed); }

  // An index that is no child's means the first. InitCenter places it at once.
  void SetCenter(int index);
  void InitCenter(int index);

  void OnCreate() override;
  void LateUpdate() override;
  void OnDrag(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent&) override { SetCenter(ClosestIndex()); }

  // Both carry the child's index and the number of children.
  Signal<int, int> onCenter;
  Signal<int, int> onDrag;

 private:
  int Count() const { return static_cast<int>(_childrenPos.size()); }
  void RefreshChildrenPos();
  int ClosestIndex() const;

  float centerSpeed = 100;
  Ref<ScrollView> _scrollView;
  Ref<UHorizontalLayoutGroup> grid;
  // The content's x that centres each child, falling.
  std::vector<float> _childrenPos;
  float _targetPos = 0;
  bool _centering = false;
};

}  // namespace fh
