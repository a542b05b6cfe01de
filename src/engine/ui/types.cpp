#include "engine/ui/types.h"

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"

namespace fh {

void AddInterfaceTypes() {
  ComponentTypes::Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, RectMask, Graphic, EventSystem>();
  ComponentTypes::Add<RowLayout, ColumnLayout, StackLayout, GridLayout>();
}

}  // namespace fh
