/*
 * Makes the animation components known to ComponentTypes in a single call.
 */
#include "engine/animation/types.h"

#include "engine/animation/animator.h"
#include "engine/animation/skinned_mesh_renderer.h"

namespace fh {

void AddAnimationTypes() { ComponentTypes::Add<Animator, CrowdPlayer, SkinnedMeshRenderer>(); }

}  // namespace fh
