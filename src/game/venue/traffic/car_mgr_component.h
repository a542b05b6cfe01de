// The street's traffic: a car every few seconds, and the timer of the bus offer. Once that timer has put the
// button on the main screen it rests until it is started again.
#pragma once

#include <optional>

#include "framework/framework_component.h"

namespace fh {

class CarMgrComponent final : public FrameworkComponent {
 public:
  void StartUpdateCar();
  void StartUpdateBusBtn();
  // At a rebirth: both timers begin anew.
  void Clear();

  // How many customers a bus offered now would bring: a chance share of what the gates serve in a minute.
  static int RollBusCustomerNum();
  void CreateBus(int customerNum);
  // The last bus is on the street or still loading.
  bool HasBus() const;

 private:
  void UpdateCar();
  void ShowBusButton();

  std::optional<int> _busSerialId;
};

}  // namespace fh
