/*
 * Registers the material pool as a component type and the three fade classes as state behaviours.
 */
#include "game/presentation/crowd/types.h"

#include "game/presentation/crowd/gpu_animation_material_pool.h"

namespace fh {

void AddCrowdTypes() {
  ComponentTypes::Add<GPUAnimationMaterialPool>();
  StateBehaviours::Add<GPUAnimationFadeWalk2IdleStateBehavior, GPUAnimationFadeIdle2WalkStateBehavior,
                       GPUAnimationChange2IdleStateBehavior>();
}

}  // namespace fh
