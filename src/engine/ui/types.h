#pragma once

namespace fh {

void AddInterfaceTypes();

}  // namespace fh
