/*
 * Gives an element its RectTransform, found or added once and then remembered, and has the layout
 * redone when the element is enabled or disabled.
 */
#include "engine/ui/ui_element.h"

#include "engine/ui/rect_transform.h"

namespace fh {

RectTransform& UIElement::GetRectTransform() const {
  if (rect_transform_ == nullptr) rect_transform_ = &GetObject().GetOrAdd<RectTransform>();
  return *rect_transform_;
}

void UIElement::OnEnable() { GetRectTransform().MarkLayoutDirty(); }

void UIElement::OnDisable() { GetRectTransform().MarkLayoutDirty(); }

}  // namespace fh
