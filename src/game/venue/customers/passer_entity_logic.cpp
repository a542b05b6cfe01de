/*
 * Sends a Customer body from one point to another and lets it vanish there. Unlike
 * CustomerEntityLogic it never adds the body to CustomerMgr's list, so code that walks that list
 * does not meet passers-by.
 */
#include "game/venue/customers/passer_entity_logic.h"

#include "game/presentation/entities/entity_extension.h"
#include "game/venue/customers/customer.h"
#include "game/venue/customers/customer_entity_logic.h"

namespace fh {

Pooled<PasserEntityData> PasserEntityData::Create(Vec3 initial, Vec3 destination) {
  auto data = ReferencePool::Acquire<PasserEntityData>();
  data->InitialPos = initial;
  data->DestinationPos = destination;
  return data;
}

void PasserEntityLogic::OnShow(const UserData& userData) {
  PersonEntityLogic::OnShow(userData);
  const auto* data = userData.As<PasserEntityData>();
  if (data == nullptr) return;
  Customer& passer = GetCustomer();
  // Placed first, so that the walk to the destination starts from InitialPos.
  passer.PlaceAt(data->InitialPos);
  passer.SetState(CustomerState::OutSide);
  passer.VanishAt(data->DestinationPos);
}

std::optional<int> EntityExtension::ShowPasserEntity(int customerId, Pooled<PasserEntityData> data) {
  const std::optional<int> row = CustomerEntityRow(customerId);
  return row ? ShowEntity<PasserEntityLogic>(*row, std::move(data)) : std::nullopt;
}

}  // namespace fh
