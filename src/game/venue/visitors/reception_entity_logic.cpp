/*
 * Keeps a person walking in an endless chain of callbacks: each arrival sets off the next leg, so
 * nothing has to poll for progress. The marks come from the scene's ReceptionWayPoints.
 */
#include "game/venue/visitors/reception_entity_logic.h"

#include "engine/core/random.h"
#include "game/venue/customers/customer.h"
#include "game/venue/visitors/way_points.h"

namespace fh {
namespace {

constexpr double kStaySeconds = 30;

}  // namespace

void ReceptionEntityLogic::OnShow(const UserData& userData) {
  PersonEntityLogic::OnShow(userData);
  // She starts on the left mark, so the first walk leads to the right one.
  GetCustomer().PlaceAt(ReceptionWayPoints::Instance()->_leftPoint->Position());
  RandomMoveOnce();
}

void ReceptionEntityLogic::RandomMoveOnce() {
  const Vec3 here = GetObject().Position();
  const Vec3 left = ReceptionWayPoints::Instance()->_leftPoint->Position();
  const Vec3 right = ReceptionWayPoints::Instance()->_rightPoint->Position();
  // At equal distances the left end is chosen.
  GetCustomer().SetDestination(glm::distance(here, left) < glm::distance(here, right) ? right : left,
                               [this](Ref<Customer>) { RandomMoveToStayPoint(); });
}

void ReceptionEntityLogic::RandomMoveToStayPoint() {
  GetCustomer().SetDestination(
      *Random::Pick(ReceptionWayPoints::Instance()->_stayPoints),
      [this](Ref<Customer>) { StartTimer("RandomMoveOnce", kStaySeconds, [this] { RandomMoveOnce(); }); });
}

}  // namespace fh
