// The named timers of all components; game code reaches them through Component. A timer fires at most once a
// frame, never in the frame that started it, and runs on while its object is inactive.
#pragma once

#include <string_view>

#include "engine/core/guard.h"

namespace fh {

class Timers {
 public:
  // A period of 0 fires once.
  static void Start(Referable& owner, std::string_view name, double delay, double period, Action action);
  static void Cancel(const Referable& owner, std::string_view name);
  static void CancelAll(const Referable& owner);
  static bool IsPending(const Referable& owner, std::string_view name);

  static void Tick();
};

}  // namespace fh
