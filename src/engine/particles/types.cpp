/*
 * Registers ParticleSystem as a component type when AddParticleTypes() is called.
 */
#include "engine/particles/types.h"

#include "engine/particles/particle_system.h"

namespace fh {

void AddParticleTypes() { ComponentTypes::Add<ParticleSystem>(); }

}  // namespace fh
