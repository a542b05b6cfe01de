// The base of every waiting line. It keeps its customers in order, serves the head once that stands at the
// front, and then moves everybody up. Place i lies i steps behind `exitPoint`, towards `enterPoint`.
// An override of a hook or of Clear() calls its base first.
#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "game/sports/sport_enum.h"

namespace fh {

class Customer;

class LineUpPoint : public Component {
 public:
  // Walks the customer to the entry position, turns it towards the head and offers it a place.
  virtual void GoTo(Ref<Customer> customer);
  // Puts the customer on the next place at once, without a walk. False when it is full.
  virtual bool ForcePushCustomer(Ref<Customer> customer);
  // Forgets everybody and ends the service under way. The customers are left as they are.
  virtual void Clear();

  virtual LineUpPointEnum GetLineUpEnum() const = 0;
  virtual int GetLineUpMaxNum() const;
  int LineUpNum() const { return static_cast<int>(lineupCustomers.size()); }
  bool LineUpIsFull() const { return LineUpNum() >= GetLineUpMaxNum(); }
  const std::vector<Ref<Customer>>& LineupCustomers() const { return lineupCustomers; }

  Vec3 ExitPosition() const { return exit_position_; }
  Vec3 LineUpNormalize() const { return lineUpNormalize; }
  Vec3 GetLineUpPosition(int index) const {
    return exit_position_ + lineUpNormalize * static_cast<float>(index);
  }
  // The same place whatever the line's own length.
  virtual Vec3 GetLineUpEnterPoint() const;
  virtual Vec3 GetLineUpPoint() const { return GetLineUpPosition(LineUpNum() + 1); }

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The service of the head, who stays in the line until it ends. It must send the customer on.
  virtual Routine IsArrived(Ref<Customer> customer) = 0;
  // Joins the line. A line that can be full by then overrides this, or the customer is left standing.
  virtual void OnArriveLineUpEnterPoint(Ref<Customer> customer) { LineUpEnqueue(customer); }

  // Turns the customer towards the head, then calls OnArriveLineUpEnterPoint().
  Routine SetDirectionIEnumerator(Ref<Customer> customer);
  // Does nothing when the line is full or the customer is in it.
  void LineUpEnqueue(Ref<Customer> customer);
  // Moves nobody. Empty when nobody waits.
  Ref<Customer> LineUpDequeue();

  Ref<Object> exitPoint;
  Ref<Object> enterPoint;
  std::vector<Ref<Customer>> lineupCustomers;
  Vec3 lineUpNormalize{};

 private:
  bool Append(Ref<Customer> customer);
  void Restart();
  Routine UpdateLineUp();

  Vec3 exit_position_{};
};

}  // namespace fh
