// Small functions that several features share.
#pragma once

#include <span>

#include "engine/core/guard.h"
#include "engine/routines/routine.h"

namespace fh::EasyCode {

// Calls the action after this much game time, unless the component that runs the routine stops first.
Routine DelayInvoke(Action action, float delay);

// A random index, each as likely as its weight; 0 when no weight is positive.
int GetWeight(std::span<const int> weights);

}  // namespace fh::EasyCode
