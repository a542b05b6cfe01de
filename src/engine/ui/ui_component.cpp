/*
 * Looks up the object's RectTransform on first use, adding one if there is none, and marks its
 * layout dirty when the component is enabled or disabled.
 */
#include "engine/ui/ui_component.h"

#include "engine/ui/rect_transform.h"

namespace fh {

RectTransform& UIComponent::GetRectTransform() const {
  if (rect_transform_ == nullptr) rect_transform_ = &GetObject().GetOrAdd<RectTransform>();
  return *rect_transform_;
}

void UIComponent::OnEnable() { GetRectTransform().MarkLayoutDirty(); }

void UIComponent::OnDisable() { GetRectTransform().MarkLayoutDirty(); }

}  // namespace fh
