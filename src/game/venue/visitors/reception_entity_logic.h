// The receptionist walks to the farther end of her beat, then to a stay point, waits there, and starts over.
#pragma once

#include "game/venue/customers/person_entity_logic.h"

namespace fh {

class ReceptionEntityLogic final : public PersonEntityLogic {
 public:
  void OnShow(const UserData& userData) override;

 private:
  void RandomMoveOnce();
  void RandomMoveToStayPoint();
};

}  // namespace fh
