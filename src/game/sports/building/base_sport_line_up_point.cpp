/*
 * Leads a customer to the check point, then to the line, and there queues them or sends them on.
 * occupyed_count_ covers the first walk and _toLineupCount the second; each is raised as its walk
 * starts and lowered on arrival.
 */
#include "game/sports/building/base_sport_line_up_point.h"

#include "game/foundation/constants.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/venue/customers/customer.h"

namespace fh {
namespace {

constexpr float kCheckPointRadius = 5;

}  // namespace

void BaseSportLineUpPoint::Describe(Fields& fields) {
  LineUpPoint::Describe(fields);
  FIELD(checkPoint);
}

void BaseSportLineUpPoint::Clear() {
  LineUpPoint::Clear();
  occupyed_count_ = _toLineupCount = 0;
}

int BaseSportLineUpPoint::GetLineUpMaxNum() const {
  const SportBaseSetting& sport = *GameEntry::SettingMgr().GetSportSetting(ToSportEnum(GetLineUpEnum()));
  return Constant::Game::DEFAULT_MAX_LINEUP + sport.m_SportNum;
}

Vec3 BaseSportLineUpPoint::GetLineUpPoint() const {
  // With 3 in line and 2 walking, the next heads for position 6, but never beyond the last one.
  return GetLineUpPosition(std::min(LineUpNum() + _toLineupCount + 1, GetLineUpMaxNum()));
}

void BaseSportLineUpPoint::GoTo(Ref<Customer> customer) {
  ++occupyed_count_;
  customer->SetDestination(
      checkPoint->Position(), [this](Ref<Customer> walker) { OnArrivedCheckPoint(walker); },
      kCheckPointRadius);
}

void BaseSportLineUpPoint::OnArrivedCheckPoint(Ref<Customer> customer) {
  // Lowered before MustQueue, so a customer taken past the queue does not stay counted.
  --occupyed_count_;
  if (!MustQueue(customer)) return;
  ++_toLineupCount;
  customer->SetDestination(GetLineUpPoint(),
                           [this](Ref<Customer> walker) { StartRoutine(SetDirectionIEnumerator(walker)); });
}

void BaseSportLineUpPoint::OnArriveLineUpEnterPoint(Ref<Customer> customer) {
  --_toLineupCount;
  // Checked only on arrival, since the line may have filled during the walk.
  if (!LineUpIsFull()) {
    LineUpEnqueue(customer);
    return;
  }
  // Noted first, so this sport is already on the customer's list when they move on.
  customer->SportedEnums.push_back(ToSportEnum(GetLineUpEnum()));
  customer->GoToNextSportAngry();
}

}  // namespace fh
