/*
 * Registers the component types for the camera, entity groups, effects, rendering and taps in a
 * single call, which must come before a template that names one of them is loaded.
 */
#include "game/presentation/world_types.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/effects/effect_mgr.h"
#include "game/presentation/effects/pool_mgr.h"
#include "game/presentation/effects/pop_cash.h"
#include "game/presentation/effects/pop_word.h"
#include "game/presentation/effects/waiting_circle.h"
#include "game/presentation/entities/entity_group_helper.h"
#include "game/presentation/rendering/alpha_baked_order.h"
#include "game/presentation/rendering/animation_helpers.h"
#include "game/presentation/rendering/outline_post_effect.h"
#include "game/presentation/taps/event_system_component.h"
#include "game/presentation/taps/model_click_groups.h"
#include "game/presentation/taps/raycaster_mgr_component.h"

namespace fh {

// Each type is passed as a template argument, so its header has to be included above. A component
// added to these folders stays unknown to templates until it is listed here as well.
void AddWorldPresentationTypes() {
  ComponentTypes::Add<CameraActionMgr, GameMainEntityGroupHelper>();
  ComponentTypes::Add<EffectController, EffectMgr, FollowEffect, PoolMgr, PopCashEffect, PopWord,
                      WaitingCircle, WaitingCircleFollowTarget>();
  ComponentTypes::Add<AlphaBakedOrder, Animation_RotateZ, EmptyAnimationEvent, OutlinePostEffectCmdBuffer>();
  ComponentTypes::Add<EventSystemComponent, ModelClickGroups, RaycasterMgrComponent>();
}

}  // namespace fh
