// Named by the registry; nothing is asked of it.
#pragma once

#include "framework/framework_component.h"

namespace fh {

class RaycasterMgrComponent final : public FrameworkComponent {};

}  // namespace fh
