// The scene's marks that vehicles follow.
#pragma once

#include <vector>

#include "game/presentation/entities/base_single_mono.h"

namespace fh {

// One way along the street, of at least two points.
class CarWay final : public Component {
 public:
  // The way on the bus's side of the street.
  static constexpr int kBusSideIndex = 0;

  // Those that are enabled, in the order of their enabling.
  static const std::vector<Ref<CarWay>>& CarWays();

  int Index() const { return index; }
  const std::vector<Ref<Object>>& WayPoints() const { return wayPoints; }

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int index = 0;
  std::vector<Ref<Object>> wayPoints;
};

// The way to the stop, the way from it, and the places where customers step out.
class BusWay final : public BaseSingleMono<BusWay> {
 public:
  const std::vector<Ref<Object>>& FirstHalfWayPoints() const { return firstHalfWayPoints; }
  const std::vector<Ref<Object>>& LastHalfWayPoints() const { return lastHalfWayPoints; }
  const std::vector<Ref<Object>>& CustomerPoints() const { return customerPoints; }

  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<Object>> firstHalfWayPoints;
  std::vector<Ref<Object>> lastHalfWayPoints;
  std::vector<Ref<Object>> customerPoints;
};

}  // namespace fh
