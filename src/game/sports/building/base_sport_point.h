// One numbered place of a sport. Its object is active only while the place is bought.
#pragma once

#include "engine/objects/component.h"
#include "game/sports/sport_enum.h"

namespace fh {

class Customer;

class BaseSportPoint : public Component {
 public:
  virtual void GoTo(Ref<Customer> customer) = 0;
  virtual SportEnum GetSportEnum() const = 0;
  // Frees the place and stops its game where it stands, unpaid.
  virtual void Clear() {
    IsOccupyed = false;
    StopAllRoutines();
    CancelAllTimers();
  }

  // From 1.
  int Id() const { return id; }
  // Where the player stands, and which way they face.
  Object& CustomerPoint() const { return *customerPoint; }
  Vec3 CustomerPosition() const { return customerPoint->Position(); }
  Quat CustomerRotation() const { return customerPoint->Rotation(); }
  Vec3 Position() const { return GetObject().Position(); }

  void Describe(Fields& fields) override {
    FIELD(id);
    FIELD(customerPoint);
  }

  bool IsOccupyed = false;

 private:
  int id = 0;
  Ref<Object> customerPoint;
};

// The place of one sport, for a base that needs no more than to be told which.
template <class Base, SportEnum kSport>
class SportPointOf : public Base {
 public:
  SportEnum GetSportEnum() const final { return kSport; }
};

}  // namespace fh
