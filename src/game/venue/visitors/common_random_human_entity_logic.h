// A wanderer appears on one of its points and goes from one to another, never to the one it stands on, with a
// little act at each. With a single point it repeats its act there.
#pragma once

#include <vector>

#include "game/venue/customers/customer.h"
#include "game/venue/customers/person_entity_logic.h"

namespace fh {

// For a visitor who may have just been won, and whom the camera then goes to.
struct EntranceData : Reference {
  static Pooled<EntranceData> Create(bool needFocus);

  bool NeedFocus = false;
};

class CommonRandomHumanEntityLogic : public PersonEntityLogic {
 public:
  void OnShow(const UserData& userData) override;

 protected:
  static constexpr double kEntranceSeconds = 2;

  virtual const std::vector<Ref<Object>>& GetWayPoints() const = 0;
  // `forward` is that of the point.
  virtual Routine DoAction(Ref<Customer> person, Vec3 forward) = 0;
  virtual void GoTo(Vec3 position, CustomerAction on_arrival);

  // The camera comes close, and the first move waits.
  virtual void MakeEntrance();
  virtual void ShowEffect();
  // Nothing when the model has no such child.
  void ShowChild(std::string_view name, bool is_shown) const;

 private:
  void RandomMoveOnce();
  Routine ActAndMoveOn(Vec3 forward);

  // The point that it is at, or is going to.
  int _currentIndex = 0;
};

}  // namespace fh
