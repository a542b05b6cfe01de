// Brings people into the venue, at the rate that marketing gives, and takes them out again.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "framework/framework_component.h"

namespace fh {

class BaseSport;
class Customer;
class Gate;
class LineUpPoint;

class CustomerMgrComponent : public FrameworkComponent {
 public:
  // Every frame of play.
  void UpdateBronLogic();
  void StartUpdatePasser();

  // A customer of a random look, who appears in a later frame: at a random spawn point, at this position,
  // already waiting in a line, or already changed and bound for a sport.
  void CreateCustomer();
  void CreateCustomer(Vec3 position);
  void CreateCustomer(Vec3 position, Ref<LineUpPoint> lineUpPoint);
  void CreateCustomer(Ref<BaseSport> baseSport, Vec3 position);
  // As many as its line holds.
  void CreateCustomerForGate(const Gate& gate);
  // Only at the very start of the tutorial.
  void GuideFirstBron();

  // The special visitors. But for the receptionist, one who is already here does not come again. Santa Claus
  // needs the festival gift and the star the starter pack; with `needFocus` the camera goes to them.
  void ReceptionBorn();
  void SantaClausBorn(bool needFocus = false);
  void TarvoStarBorn(bool needFocus);
  void BodybuildingStarBorn();

  // The way out: from inside the fence, and from the street.
  void GoOutFromDating(Ref<Customer> customer);
  void GoOutFromOutSide(Ref<Customer> customer);

  // Every customer who is shown, in the order of their coming.
  const std::vector<Ref<Customer>>& NormalCustomer() const { return normal_customers_; }
  void AddNormalCustomer(Ref<Customer> customer) { normal_customers_.push_back(customer); }
  void RemoveNormalCustomer(Ref<Customer> customer) { std::erase(normal_customers_, customer); }

  // Those who have passed a gate and have not set off for the street.
  int CustomerInCount = 0;

  // The serial ids of the special visitors on show; none while they are away.
  std::optional<int> SantaClausEntity;
  std::optional<int> TarvoStarEntity;
  std::optional<int> BodybuildingStarEntity;
  // Asks the play loop to bring Santa Claus at its next tick.
  bool NeedShowSantaClaus = false;

 private:
  void UpdatePasser();

  std::vector<Ref<Customer>> normal_customers_;
  float m_BronTime = 0;
};

}  // namespace fh
