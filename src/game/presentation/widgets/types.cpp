/*
 * Registers the widget components by type, so that templates can name them, and one property that
 * animation clips can drive. It holds no state of its own. A new widget needs its header above and
 * an entry in one of these lists.
 */
#include "game/presentation/widgets/types.h"

#include "engine/animation/animated_properties.h"
#include "game/presentation/widgets/button_effects.h"
#include "game/presentation/widgets/buttons.h"
#include "game/presentation/widgets/center_on_child.h"
#include "game/presentation/widgets/easy_auto_grid.h"
#include "game/presentation/widgets/event_trigger_listener.h"
#include "game/presentation/widgets/gauges.h"
#include "game/presentation/widgets/item_money_add.h"
#include "game/presentation/widgets/labels.h"
#include "game/presentation/widgets/screen_fit.h"
#include "game/presentation/widgets/steady_sign.h"
#include "game/presentation/widgets/stretching_view.h"
#include "game/presentation/widgets/ui_particle_system.h"
#include "game/presentation/widgets/ui_sprites.h"

namespace fh {

void AddWidgetTypes() {
  ComponentTypes::Add<UButton, UButtonText, UpgradeButton, ConsecutiveButton, UConsecutiveButtonText,
                      TabBtn>();
  ComponentTypes::Add<ButtonAnimation, ButtonShinning, BtnLoading>();
  ComponentTypes::Add<UText, ShrinkText, UCircleText, UListShow, FillAmountImage, TimerUIView>();
  ComponentTypes::Add<ItemMoneyAdd, UIParticleSystem, UISprites, SteadySign>();
  // This name stands for the plain Graphic, so it needs no class of its own.
  ComponentTypes::AddAs<Graphic>("NoRaycastGraphic");
  ComponentTypes::Add<CenterOnChild, UHorizontalLayoutGroup, EasyAutoGrid, EventTriggerListener>();
  ComponentTypes::Add<StretchingView, StretchingVerticalLayoutGroup, UIAdapt, UIAdaptation>();

  // A clip's value goes through the setter into the field, and reaches the image in the
  // component's next Update.
  AnimatedProperties::Add("fillRatio", &FillAmountImage::SetFillRatio);
}

}  // namespace fh
