// A sport's water dispenser. It walks a person over, lets them drink and shows how they liked it; who is
// sent, and what follows, is the sport's business.
#pragma once

#include "game/venue/customers/customer.h"

namespace fh {

class WaterDispenser final : public Component {
 public:
  // Among the sport's active ones; empty when there is none.
  static Ref<WaterDispenser> GetNearest(SportEnum sport, Vec3 position);

  // The visit ends with `next` even if the dispenser goes meanwhile, as it does at a change of stage.
  void GoTo(Ref<Customer> person, CustomerAction next) const;
  Object& CustomerPoint() const { return *customerPoint; }

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  SportEnum sportEnum{};
  Ref<Object> customerPoint;
};

}  // namespace fh
