/*
 * Runs a line as a vector of customers in order of service, with one endless routine that serves
 * the head. GoTo() walks a customer to the entry, turns it and offers it a place. UpdateLineUp()
 * waits until the head has arrived, awaits the derived class's service, drops the head and moves
 * the rest up. The routines belong to the line, so Restart() ends them all, including the turns of
 * newcomers.
 */
#include "game/venue/queues/line_up_point.h"

#include "game/foundation/constants.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/utilities/collections.h"
#include "game/venue/customers/customer.h"
#include "game/venue/queues/line_up_mgr_component.h"

namespace fh {

void LineUpPoint::Describe(Fields& fields) {
  FIELD(exitPoint);
  FIELD(enterPoint);
}

void LineUpPoint::OnCreate() {
  exit_position_ = exitPoint->Position();
  // Not a unit vector but one whole step; only the direction to enterPoint counts, not its
  // distance.
  lineUpNormalize = Normalized(enterPoint->Position() - exit_position_) * Constant::Game::LINEUP_DISTANCE;
}

void LineUpPoint::OnEnable() {
  GameEntry::LineUpMgr().AddPointToLineUpPointDict(*this);
  Restart();
}

void LineUpPoint::OnDisable() {
  lineupCustomers.clear();
  StopAllRoutines();
  // At shutdown the registry may have gone first.
  if (const auto registry = FrameworkComponent::Find<LineUpMgrComponent>()) {
    registry->RemovePointToLineUpPointDict(*this);
  }
}

void LineUpPoint::Clear() { Restart(); }

void LineUpPoint::Restart() {
  StopAllRoutines();
  lineupCustomers.clear();
  // A disabled line is emptied but serves nobody until OnEnable().
  if (IsActiveAndEnabled()) StartRoutine(UpdateLineUp());
}

int LineUpPoint::GetLineUpMaxNum() const { return Constant::Game::DEFAULT_MAX_LINEUP; }

Vec3 LineUpPoint::GetLineUpEnterPoint() const {
  // Places count from 0, so with a default maximum of 5 the last is 4 and the entry lies at 6,
  // clear of the line.
  return GetLineUpPosition(Constant::Game::DEFAULT_MAX_LINEUP + 1);
}

void LineUpPoint::GoTo(Ref<Customer> customer) {
  customer->SetDestination(GetLineUpEnterPoint(), [line = Ref(this)](Ref<Customer> arrived) {
    line->StartRoutine(line->SetDirectionIEnumerator(arrived));
  });
}

Routine LineUpPoint::SetDirectionIEnumerator(Ref<Customer> customer) {
  co_await customer->SetDirection(-lineUpNormalize);
  if (customer) OnArriveLineUpEnterPoint(customer);
}

bool LineUpPoint::Append(Ref<Customer> customer) {
  if (LineUpIsFull() || Contains(lineupCustomers, customer)) return false;
  customer->lineUpIndex = LineUpNum();
  lineupCustomers.push_back(customer);
  return true;
}

void LineUpPoint::LineUpEnqueue(Ref<Customer> customer) {
  if (Append(customer)) customer->SetDestination(GetLineUpPosition(customer->lineUpIndex));
}

bool LineUpPoint::ForcePushCustomer(Ref<Customer> customer) {
  if (!Append(customer)) return false;
  const Vec3 place = GetLineUpPosition(customer->lineUpIndex);
  customer->PlaceAt(place, LookRotation(-lineUpNormalize));
  // The destination is the spot it stands on, since a head is served only once it has arrived at
  // its destination.
  customer->SetDestination(place);
  return true;
}

Ref<Customer> LineUpPoint::LineUpDequeue() {
  if (lineupCustomers.empty()) return nullptr;
  const Ref<Customer> head = lineupCustomers.front();
  lineupCustomers.erase(lineupCustomers.begin());
  // Hidden customers further back go too: if the second of three is null, the third moves from
  // index 2 to 0.
  std::erase(lineupCustomers, nullptr);
  for (int index = 0; const Ref<Customer>& customer : lineupCustomers) customer->lineUpIndex = index++;
  return head;
}

Routine LineUpPoint::UpdateLineUp() {
  for (;;) {
    co_await NextFrame();
    while (!lineupCustomers.empty()) {
      // A head whose entity was hidden meanwhile gives up its place unserved.
      if (const Ref<Customer> head = lineupCustomers.front()) {
        // Leaves only the inner loop; the head is checked again on the next frame.
        if (!head->IsArrivedDestination()) break;
        co_await IsArrived(head);
      }
      LineUpDequeue();
      for (const Ref<Customer>& customer : lineupCustomers) {
        customer->SetDestination(GetLineUpPosition(customer->lineUpIndex));
      }
    }
  }
}

}  // namespace fh
