// A car drives one of the street's ways and vanishes at its end.
#pragma once

#include "game/venue/traffic/vehicle_entity_logic.h"

namespace fh {

// Marks a car's model.
class Car final : public Component {};

// Its start data is the way's position in CarWay::CarWays().
class CarEntityLogic final : public VehicleEntityLogic {
 public:
  void OnShow(const UserData& userData) override;
};

namespace EntityExtension {

// One of the current rebirth level's cars, if it has any.
void ShowCarEntity(int wayPosition);

}  // namespace EntityExtension
}  // namespace fh
