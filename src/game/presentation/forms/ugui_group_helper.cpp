/*
 * Fits a group of forms to the screen and turns its depth into sorting orders: depth 2 gives 2000,
 * and a form at place 4 inside it sorts from 2400.
 */
#include "game/presentation/forms/ugui_group_helper.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace fh {

void UGuiGroupHelper::OnCreate() {
  RectTransform& rect = GetObject().GetOrAdd<RectTransform>();
  const Rect safe_area = Screen::SafeArea();
  rect.StretchOverParent();
  rect.SetAnchors({0, 0}, {1, safe_area.height / safe_area.Max().y});
}

void UGuiGroupHelper::SetDepth(int depth) {
  Canvas& canvas = GetObject().GetOrAdd<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(depth * DepthFactor);
}

}  // namespace fh
