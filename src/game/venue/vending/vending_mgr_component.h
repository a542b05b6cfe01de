// Sends customers to the vending machines, and shows one more machine for every three sports that are built.
#pragma once

#include "framework/framework_component.h"
#include "game/presentation/entities/base_art_mgr.h"
#include "game/venue/art/art_slot.h"
#include "game/venue/customers/customer.h"

namespace fh {

class Vending;

class VendingMgrComponent final : public FrameworkComponent {
 public:
  // `callback` runs after the use. When the nearest machine cannot take the customer it runs at once, and the
  // answer is false.
  bool GoTo(Ref<Customer> customer, CustomerAction callback) const;
  Ref<Vending> GetNearestVending(Vec3 position) const;
  void UpdateAll(Action callback) const;
  void ClearAllVendings() const;
};

// On the top object of the machines' template.
struct VendingGroupEntity final : Component {
  void Describe(Fields& fields) override;

  // In the order in which they are to appear.
  std::vector<Ref<Vending>> _vendings;
};

class VendingEntityLogic final : public EntityLogic {
 public:
  void UpdateState() const;
};

class VendingArtMgr final : public BaseArtMgr<VendingArtMgr> {
  void ShowArt() override;

  ArtSlot group_;
};

}  // namespace fh
