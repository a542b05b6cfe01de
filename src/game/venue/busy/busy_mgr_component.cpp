/*
 * Keeps the moment since which the gates and the lockers have been busy, and turns it into seconds
 * when asked. UpdateState gathers frame time and looks at the queues only every two seconds or so,
 * so a start can be noted that much late.
 */
#include "game/venue/busy/busy_mgr_component.h"

#include "engine/time/time.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/venue/gates/gate.h"
#include "game/venue/gates/gate_art_mgr.h"
#include "game/venue/gates/gate_line_up_point.h"
#include "game/venue/gates/gate_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"

namespace fh {
namespace {

constexpr float kCheckSeconds = 2;

void Track(std::optional<double>& since, bool is_busy) {
  if (!is_busy) {
    since.reset();
  } else if (!since) {
    // Set only when empty, so later busy checks keep the first moment and the count grows.
    since = Time::Now();
  }
}

float SecondsSince(std::optional<double> since) {
  return since ? static_cast<float>(Time::Now() - *since) : 0;
}

// A quiet gate starts the count anew, so it grows only while the first gate stays busy.
void TrackGates(std::optional<double>& since) {
  if (GameEntry::GateMgr().IsAllMax()) {
    since.reset();
    return;
  }
  for (const auto& [number, gate] : GatesEntityLogic::GateDict()) {
    Track(since, gate->Line().LineUpNum() >= GateMgrComponent::kBusyWaitNum);
    // Stops at the first busy gate. If the first gate is quiet and the second busy, each check
    // clears the moment and sets it to now, so the count never gets far past one check interval.
    if (since) return;
  }
}

bool AreLockersBusy() {
  const LockerMgrComponent& lockers = GameEntry::LockerMgr();
  return GameEntry::SettingMgr().Locker.m_Lv < lockers.GetMaxLv() && lockers.NeedLineUp();
}

}  // namespace

void BusyMgrComponent::UpdateState() {
  _time += Time::Delta();
  if (_time <= kCheckSeconds) return;
  _time = 0;
  TrackGates(_gateBusyTime);
  Track(_lockerBusyTime, AreLockersBusy());
}

float BusyMgrComponent::GateBusyTime() const { return SecondsSince(_gateBusyTime); }

float BusyMgrComponent::LockerBusyTime() const { return SecondsSince(_lockerBusyTime); }

}  // namespace fh
