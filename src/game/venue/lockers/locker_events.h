// Fired whenever the number of lockers that are not in use may have changed.
#pragma once

#include "framework/events/event_component.h"

namespace fh {

struct LockerEmptyNumChangeEventArgs : GameEventArgs {
  static Pooled<LockerEmptyNumChangeEventArgs> Create(int num) {
    auto args = ReferencePool::Acquire<LockerEmptyNumChangeEventArgs>();
    args->EmptyNum = num;
    return args;
  }

  int EmptyNum = 0;
};

}  // namespace fh
