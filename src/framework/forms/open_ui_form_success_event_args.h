// Fired for every form that has finished loading and is open.
#pragma once

#include "framework/events/event_component.h"

namespace fh {

struct OpenUIFormSuccessEventArgs : GameEventArgs {
  int SerialId = 0;
};

}  // namespace fh
