// A passer-by walks along the street and vanishes. It looks like a customer, but is none.
#pragma once

#include <optional>

#include "game/venue/customers/person_entity_logic.h"

namespace fh {

struct PasserEntityData : Reference {
  static Pooled<PasserEntityData> Create(Vec3 initial, Vec3 destination);

  Vec3 InitialPos{};
  Vec3 DestinationPos{};
};

class PasserEntityLogic final : public PersonEntityLogic {
 public:
  void OnShow(const UserData& userData) override;
};

namespace EntityExtension {

// None, silently, when a row is missing.
std::optional<int> ShowPasserEntity(int customerId, Pooled<PasserEntityData> data);

}  // namespace EntityExtension

}  // namespace fh
