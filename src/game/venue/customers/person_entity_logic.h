// The base of the logic of every entity that has a Customer body. It ties the body's visit to the showing of
// the entity. An override calls its base first.
#pragma once

#include "framework/entities/entity.h"

namespace fh {

class Customer;

class PersonEntityLogic : public EntityLogic {
 public:
  void OnShow(const UserData& userData) override;
  void OnHide() override;

  Customer& GetCustomer() const;
};

}  // namespace fh
