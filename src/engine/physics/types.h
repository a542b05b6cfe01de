#pragma once

namespace fh {

void AddPhysicsTypes();

}  // namespace fh
