// A sport's queue. A customer first walks to the check point in front of the building, and from there to the
// end of the line. The queue counts those on either walk, so that routing and the next walker can see them.
#pragma once

#include "game/venue/queues/line_up_point.h"

namespace fh {

class BaseSportLineUpPoint : public LineUpPoint {
 public:
  void GoTo(Ref<Customer> customer) override;
  // Longer by one for every place bought.
  int GetLineUpMaxNum() const override;
  // Behind everyone who is waiting or walking to the line.
  Vec3 GetLineUpPoint() const override;
  void Clear() override;

  // Customers still on their way to the check point.
  int OccupyedCount() const { return occupyed_count_; }
  Object& CheckPoint() const { return *checkPoint; }

  void Describe(Fields& fields) override;

 protected:
  // False when the sport has taken the customer past the queue.
  virtual bool MustQueue(Ref<Customer>) { return true; }
  // A full queue sends the customer on to the next sport, angry.
  void OnArriveLineUpEnterPoint(Ref<Customer> customer) override;

 private:
  void OnArrivedCheckPoint(Ref<Customer> customer);

  Ref<Object> checkPoint;

  int occupyed_count_ = 0;
  int _toLineupCount = 0;
};

template <class Base, SportEnum kSport>
class SportLineUpPointOf final : public Base {
 public:
  LineUpPointEnum GetLineUpEnum() const override { return ToLineUpPointEnum(kSport); }
};

}  // namespace fh
