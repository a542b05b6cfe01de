#pragma once

namespace fh {

void AddCrowdTypes();

}  // namespace fh
