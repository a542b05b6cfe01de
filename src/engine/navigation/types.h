#pragma once

namespace fh {

void AddNavigationTypes();

}  // namespace fh
