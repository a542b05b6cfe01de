/*
 * Registers BoxCollider as a component type when AddPhysicsTypes() is called.
 */
#include "engine/physics/types.h"

#include "engine/physics/box_collider.h"

namespace fh {

void AddPhysicsTypes() { ComponentTypes::Add<BoxCollider>(); }

}  // namespace fh
