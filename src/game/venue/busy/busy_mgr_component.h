// Tells for how long customers have been queuing at the gates and at the locker room, so that the main screen
// can suggest a purchase. A place that cannot be improved any more is never busy.
#pragma once

#include <optional>

#include "framework/framework_component.h"

namespace fh {

class BusyMgrComponent : public FrameworkComponent {
 public:
  // Every frame of play.
  void UpdateState();

  // Seconds; 0 while not busy.
  float GateBusyTime() const;
  float LockerBusyTime() const;

 private:
  float _time = 0;
  // Since when.
  std::optional<double> _gateBusyTime;
  std::optional<double> _lockerBusyTime;
};

}  // namespace fh
