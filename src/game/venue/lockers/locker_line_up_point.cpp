#include "game/venue/lockers/locker_line_up_point.h"

#include "game/foundation/registry/game_entry.h"
#include "game/venue/customers/customer.h"
#include "game/venue/lockers/locker_mgr_component.h"

namespace fh {

void LockerLineUpPoint::OnArriveLineUpEnterPoint(Ref<Customer> customer) {
  if (LineUpIsFull()) {
    customer->GoOutAngry();
  } else {
    LineUpEnqueue(customer);
  }
}

// The head of the line waits here, without a time limit, until a locker comes free.
Routine LockerLineUpPoint::IsArrived(Ref<Customer> customer) {
  auto& lockers = GameEntry::LockerMgr();
  while (lockers.IsLockersAllFull()) co_await NextFrame();
  if (customer) lockers.GoToLocker(customer);
}

}  // namespace fh
