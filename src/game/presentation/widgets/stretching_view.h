// A list that stands on the bottom of a clipping rectangle and is folded to its last two entries. From three
// entries on, an arrow above it unfolds and folds it.
#pragma once

#include "engine/tweens/tween.h"
#include "engine/ui/layout_group.h"

namespace fh {

class Animator;

class StretchingVerticalLayoutGroup : public ColumnLayout {
 public:
  int GetChildCount() const { return static_cast<int>(Items().size()); }
};

class StretchingView : public Component {
 public:
  void Describe(Fields& fields) override;
  void Update() override;
  // The arrow's handler.
  void OnClick();

 private:
  bool CanFold() const;
  float ListHeight() const;
  float ShownHeight() const;
  void SetShownHeight(float height);
  void TurnArrow();

  Ref<RectTransform> maskRect;
  Ref<RectTransform> jianTou;
  Ref<StretchingVerticalLayoutGroup> layoutGroup;
  // Beckons while the list is folded.
  Ref<Animator> jinatouAni;

  bool _isOpen = false;
  Tween fold_;
};

}  // namespace fh
