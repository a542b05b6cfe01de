#pragma once

namespace fh {

void AddParticleTypes();

}  // namespace fh
