// Starts a customer's visit: at the street, already waiting in a line, or already changed and at a sport.
#pragma once

#include <optional>
#include <string>

#include "game/venue/customers/person_entity_logic.h"

namespace fh {

class BaseSport;
class LineUpPoint;

struct CustomerEntityData : Reference {
  // The Name that marks the tutorial's customer.
  static constexpr char kGuideName[] = "Customer-1";

  static Pooled<CustomerEntityData> Create(Vec3 position);

  Vec3 WorldPosition{};
  Ref<fh::BaseSport> BaseSport;
  Ref<fh::LineUpPoint> LineUpPoint;
  std::string Name;
};

class CustomerEntityLogic final : public PersonEntityLogic {
 public:
  void OnShow(const UserData& userData) override;
  void OnHide() override;
};

// These give none, silently, when a row is missing.
namespace EntityExtension {

// The Entity row of a Customer row.
std::optional<int> CustomerEntityRow(int customerId);
std::optional<int> ShowCustomerEntity(int customerId, Pooled<CustomerEntityData> data);
std::optional<int> ShowGuideCustomerEntity(Pooled<CustomerEntityData> data);

}  // namespace EntityExtension

}  // namespace fh
