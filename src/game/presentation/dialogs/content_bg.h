// Keeps its rectangle where another one is, and as large. The two have the same parent, and no layout.
#pragma once

#include "engine/ui/rect_transform.h"

namespace fh {

class ContentBg final : public Component {
 public:
  void Describe(Fields& fields) override { FIELD(targetRect); }

  void OnCreate() override {
    _rect = GetObject().GetOrAdd<RectTransform>();
    _rect->SetAnchors(targetRect->AnchorMin(), targetRect->AnchorMax());
    _rect->SetPivot(targetRect->Pivot());
    Update();
  }

  void Update() override {
    _rect->SetAnchoredPosition(targetRect->AnchoredPosition());
    _rect->SetSizeDelta(targetRect->SizeDelta());
  }

 private:
  Ref<RectTransform> targetRect;
  Ref<RectTransform> _rect;
};

}  // namespace fh
