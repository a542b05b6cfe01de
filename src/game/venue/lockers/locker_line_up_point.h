// The line in front of the locker room. Whoever finds it full leaves angry.
#pragma once

#include "game/venue/queues/line_up_point.h"

namespace fh {

class LockerLineUpPoint final : public LineUpPoint {
 public:
  LineUpPointEnum GetLineUpEnum() const override { return LineUpPointEnum::Locker; }

 private:
  void OnArriveLineUpEnterPoint(Ref<Customer> customer) override;
  Routine IsArrived(Ref<Customer> customer) override;
};

}  // namespace fh
