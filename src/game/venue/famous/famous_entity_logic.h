// A famous athlete appears at their sport in a burst of sparkles, and then begins to live there.
#pragma once

#include "game/venue/customers/person_entity_logic.h"

namespace fh {

class FamousEntityLogic final : public PersonEntityLogic {
 public:
  void OnShow(const UserData& userData) override;
};

}  // namespace fh
