// What belongs to the run as a whole and to no feature.
#pragma once

#include <optional>

#include "framework/framework_component.h"

namespace fh {

class GlobalMgrComponent : public FrameworkComponent {
 public:
  // The background music now playing.
  std::optional<int> BGMSoundSerialId;
};

}  // namespace fh
