// The scene's marks on a customer's road.
#pragma once

#include <vector>

#include "engine/core/run_state.h"
#include "engine/objects/singleton.h"

namespace fh {

// A kind of mark of which the scene has several.
template <class T>
class ListedPoint : public Component {
 public:
  // Those that are enabled.
  static const std::vector<Ref<Object>>& AllPoints() { return *all_points_; }

  void OnEnable() override { all_points_->emplace_back(GetObject()); }
  void OnDisable() override { std::erase(*all_points_, &GetObject()); }

 private:
  inline static RunState<std::vector<Ref<Object>>> all_points_;
};

// Where customers and passers-by appear, and where they vanish.
class CustomerBronPoint final : public ListedPoint<CustomerBronPoint> {};
class CustomerGoOutPoint final : public ListedPoint<CustomerGoOutPoint> {};

// Where the tutorial's customer appears.
class GuideFirstBronPoint final : public Singleton<GuideFirstBronPoint> {
 public:
  static Object& Point() { return Instance()->GetObject(); }
};

struct HelpPoints final : Singleton<HelpPoints> {
  void Describe(Fields& fields) override { FIELD(gateCheckPoint); }

  // Near this, an arriving customer chooses a gate.
  Ref<Object> gateCheckPoint;
};

struct LockerGoOutWay final : Singleton<LockerGoOutWay> {
  void Describe(Fields& fields) override { FIELD(ways); }

  // From the locker room to the street.
  std::vector<Ref<Object>> ways;
};

}  // namespace fh
