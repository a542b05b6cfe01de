// One locker. Its door stands open while it is free. The lockers of a model are numbered from 1, in the order
// in which they are unlocked.
#pragma once

#include "engine/objects/component.h"

namespace fh {

class Animator;

class Locker final : public Component {
 public:
  int Id() const { return id; }
  // Where a customer stands to change, facing as it does.
  const Object& CustomerPlace() const { return *customerPosition; }

  // The door swings.
  void Open();
  void Close();
  // The same at once.
  void SetOpen();
  void SetClose();

  void Describe(Fields& fields) override;

 private:
  int id = 0;
  Ref<Animator> animator;
  Ref<Object> customerPosition;
};

}  // namespace fh
