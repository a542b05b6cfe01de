// The line at one gate. Its head waits, pays for a ticket and walks through; whoever finds it full leaves
// angry, without paying.
#pragma once

#include "game/venue/queues/line_up_point.h"

namespace fh {

class Gate;

class GateLineUpPoint final : public LineUpPoint {
 public:
  // The floating numbers' feature of the tickets. Gate n writes to its slot n - 1.
  static constexpr int kHUDFeature = 0;

  LineUpPointEnum GetLineUpEnum() const override { return LineUpPointEnum::Gate; }
  int GetLineUpMaxNum() const override;

  void Describe(Fields& fields) override;

 private:
  void OnArriveLineUpEnterPoint(Ref<Customer> customer) override;
  Routine IsArrived(Ref<Customer> customer) override;
  Routine WaitForTicket(bool is_guide_customer);
  void SellTicket();

  Ref<Gate> m_Gate;
  // Just inside the fence.
  Ref<Object> m_OutPoint;
};

}  // namespace fh
