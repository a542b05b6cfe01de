/*
 * Registers the interface's component types, and the setters through which animations change
 * properties by name.
 */
#include "engine/ui/types.h"

#include "engine/animation/animated_properties.h"
#include "engine/ui/backdrop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/model_view.h"
#include "engine/ui/physics_raycaster.h"
#include "engine/ui/sectors.h"
#include "engine/ui/text.h"

namespace fh {

void AddInterfaceTypes() {
  // An interface component that is to be known to ComponentTypes needs an entry in one of these
  // lists.
  ComponentTypes::Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, RectMask, Graphic, EventSystem>();
  ComponentTypes::Add<Image, Text, Sectors, Backdrop, ModelView>();
  ComponentTypes::Add<RowLayout, ColumnLayout, StackLayout, GridLayout>();
  ComponentTypes::Add<Button, Slider, ScrollView, InputField, Dropdown, PhysicsRaycaster>();

  // Names are tied to setters rather than to fields, so an animated value takes the same path as
  // one set from code. The entry for "color" is made on Graphic, and so covers what derives from
  // it, such as Text and Sectors.
  AnimatedProperties::Add("anchoredPosition", &RectTransform::SetAnchoredPosition);
  AnimatedProperties::Add("alpha", &CanvasGroup::SetAlpha);
  AnimatedProperties::Add("color", &Graphic::SetColor);
  AnimatedProperties::Add("fillAmount", &Image::SetFillAmount);
}

}  // namespace fh
