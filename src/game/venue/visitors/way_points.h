// The scene's marks for the visitors who stroll about. Whoever stops at a mark faces as it does.
#pragma once

#include <vector>

#include "engine/objects/singleton.h"

namespace fh {

struct ReceptionWayPoints final : Singleton<ReceptionWayPoints> {
  void Describe(Fields& fields) override {
    FIELD(_leftPoint);
    FIELD(_rightPoint);
    FIELD(_stayPoints);
  }

  // The two ends of her beat.
  Ref<Object> _leftPoint;
  Ref<Object> _rightPoint;
  std::vector<Ref<Object>> _stayPoints;
};

struct SantaClausWayPoints final : Singleton<SantaClausWayPoints> {
  void Describe(Fields& fields) override {
    FIELD(_stayPoints);
    FIELD(_tarvoPoints);
  }

  std::vector<Ref<Object>> _stayPoints;
  // The star visitor's.
  std::vector<Ref<Object>> _tarvoPoints;
};

struct BodybuildingStarWayPoints final : Singleton<BodybuildingStarWayPoints> {
  void Describe(Fields& fields) override { FIELD(_wayPoints); }

  std::vector<Ref<Object>> _wayPoints;
};

}  // namespace fh
