// A vending machine does two unrelated things. It serves one customer at a time, with one more waiting, for
// nothing; and on a timer of its own it makes gold, in proportion to what the sports earn.
#pragma once

#include "game/presentation/taps/base_click_eventer.h"
#include "game/venue/customers/customer.h"
#include "game/venue/queues/line_up_point.h"

namespace fh {

class VendingLineUpPoint;

class Vending final : public Component {
 public:
  // The active ones, in the order in which they appeared.
  static const std::vector<Ref<Vending>>& OpenedVendings();

  bool CanGoTo() const;
  // `vendingCallback` is the customer's next step.
  void GoTo(Ref<Customer> customer, CustomerAction vendingCallback);
  void DoVending(Ref<Customer> customer);
  // Someone is walking to it or standing at it.
  bool IsVending() const { return is_vending_; }
  bool HasGold() const { return _gold > 0; }
  Vec3 Position() const { return GetObject().Position(); }
  Object& CustomerPoint() const { return *_customerPoint; }

  void OnClick();
  // Sends nobody on; for a rebirth.
  void Clear();

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Serve(Ref<Customer> customer);
  void ScheduleGold();
  void AddGold();
  void SetGold(double gold);
  void OnClickNoAudio(bool audio);

  Ref<VendingLineUpPoint> _lineUpPoint;
  Ref<Object> _customerPoint;
  Ref<Object> _readyObj;
  Ref<Object> _effectPivot;

  double _gold = 0;
  // The next step of the user, and then of whoever is coming or waiting.
  std::vector<CustomerAction> visits_;
  bool is_vending_ = false;
};

class VendingLineUpPoint final : public LineUpPoint {
 public:
  LineUpPointEnum GetLineUpEnum() const override { return LineUpPointEnum::Vending; }
  int GetLineUpMaxNum() const override { return 2; }

  void Describe(Fields& fields) override;

 private:
  Routine IsArrived(Ref<Customer> customer) override;

  Ref<Vending> _vending;
};

class VendingClickEventer final : public BaseClickEventer {
 public:
  void OnClick() override { _onClick(); }

  void Describe(Fields& fields) override { FIELD(_onClick); }

 private:
  Callback _onClick;
};

}  // namespace fh
