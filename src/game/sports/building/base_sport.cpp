/*
 * Registers the building with the sports manager, answers how much room it has, and moves
 * customers in, out and past the water dispenser. Movement is a chain of callbacks: Dismiss may go
 * through SendToWater, then GoToExit, and ends by telling the customer that this sport is over.
 * Free places are sought among opendSportPoints only, whereas Clear resets every place. Art
 * updates under way are dropped whenever the building is enabled, disabled or cleared.
 */
#include "game/sports/building/base_sport.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/presentation/taps/base_click_eventer.h"
#include "game/sports/building/base_sport_line_up_point.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/sports/sport_events.h"
#include "game/venue/customers/customer.h"
#include "game/venue/famous/famous_entity_logic.h"
#include "game/venue/water/water_dispenser.h"

namespace fh {

void BaseSport::Describe(Fields& fields) {
  FIELD(sportPoints);
  FIELD(lineUpPoint);
  FIELD(upgradeParticleSystem);
  FIELD(enterPoints);
  FIELD(exitPoints);
  FIELD(clickEventer);
  FIELD(famousRestPoints);
}

void BaseSport::OnCreate() {
  GameEntry::SportsMgr().RegistSport(*this);
  upgradeParticleSystem->SetActive(false);
  SetFastExerciseShown(false);
}

void BaseSport::OnEnable() {
  GameEntry::Event().Fire(ReferencePool::Acquire<SportEnableEventArgs>());
  DropArtUpdates();
}

void BaseSport::OnDisable() {
  GameEntry::Event().Fire(ReferencePool::Acquire<SportDisableEventArgs>());
  DropArtUpdates();
}

void BaseSport::Clear() {
  DropArtUpdates();
  SetFastExerciseShown(false);
  for (const Ref<BaseSportPoint>& place : sportPoints) place->Clear();
  opendSportPoints.clear();
  // Lowered by hand, because a rebirth does not wait for the drinker's callback that otherwise
  // does it.
  hasWaterDispenser = false;
  StopAllRoutines();
  CancelAllTimers();
}

SportBaseSetting& BaseSport::GetSetting() const {
  return *GameEntry::SettingMgr().GetSportSetting(SportEnum());
}

bool BaseSport::IsBuilt() const { return GameEntry::SettingMgr().SportGroup.IsOpened(SportEnum()); }

// The middle is taken from the click target, not from the building's own origin.
Vec3 BaseSport::Center() const { return clickEventer->GetObject().Position(); }

float BaseSport::SportTime() const {
  const DRSportTime* row = GameEntry::DataTableMgr().GetDRSportTime(SportEnum());
  // A row of 20 seconds with a factor of 0.5 gives a game of 10.
  return row != nullptr ? row->Time * GameEntry::SportsMgr().GetTimeFactor(SportEnum()) : 0;
}

void BaseSport::RefreshFastExercise() {
  SetFastExerciseShown(GameEntry::SportsMgr().IsFastExercise() && IsBuilt());
}

bool BaseSport::CheckSportPointOpen(int No) const {
  const DRSportEquipment* places = GameEntry::DataTableMgr().GetDRSportEquipment(SportEnum());
  // Both limits apply: with four places bought but a row whose Id is 3, place 4 stays closed.
  return IsBuilt() && places != nullptr && No <= places->Id && No <= GetSetting().m_SportNum;
}

Ref<BaseSportPoint> BaseSport::GetFreeSportPoint() const {
  // Takes the first unoccupied place in list order, so earlier places fill up before later ones.
  const auto free = std::ranges::find(opendSportPoints, false, &BaseSportPoint::IsOccupyed);
  return free == opendSportPoints.end() ? nullptr : *free;
}

int BaseSport::EmptySportPointNum() const {
  return static_cast<int>(std::ranges::count(opendSportPoints, false, &BaseSportPoint::IsOccupyed));
}

int BaseSport::EmptyOccupyNum() const {
  // With a queue limit of 8, 2 free places, 5 in line and 3 on the way to the check point, 2 more
  // fit. With 9 on the way the result is -4, so callers must compare with zero and not test for
  // it.
  return lineUpPoint->GetLineUpMaxNum() + EmptySportPointNum() - lineUpPoint->LineUpNum() -
         lineUpPoint->OccupyedCount();
}

void BaseSport::GoToEnter(Ref<Customer> customer, CustomerAction callback) {
  if (GameEntry::SportsMgr().IsFastExercise())
    customer->SetWalkSpeed(GameEntry::DataTableMgr().DrContent().MoveSpeedUp);
  Walk(enterPoints, customer, std::move(callback));
}

void BaseSport::GoToExit(Ref<Customer> customer, CustomerAction callback) {
  Walk(exitPoints, customer, [callback = std::move(callback)](Ref<Customer> leaver) {
    callback(leaver);
    // Set back without asking about the boost, which may have ended since GoToEnter raised the
    // speed.
    leaver->SetWalkSpeed(1);
  });
}

void BaseSport::Walk(const std::vector<Ref<Object>>& way, Ref<Customer> customer, CustomerAction callback) {
  const auto at_first_point = [](Ref<Customer> walker) {
    // The agent may use the inside areas only from the first point on; until then it keeps the
    // mask it came with.
    walker->NavMeshAgent().areaMask = Customer::kInsideAreas;
  };
  const auto at_last_point = [callback = std::move(callback)](Ref<Customer> walker) {
    // The callback still runs under the inside mask. The outside mask is set after it and
    // overrides any mask the callback sets.
    callback(walker);
    walker->NavMeshAgent().areaMask = Customer::kOutsideAreas;
  };
  customer->ContinuityGoTo(way, at_last_point, 0, at_first_point);
}

void BaseSport::Dismiss(Ref<Customer> customer, bool is_thirsty) {
  const auto leave = [this](Ref<Customer> player) {
    GoToExit(player, [this](Ref<Customer> leaver) { leaver->OnSportPointEnd(SportEnum()); });
  };
  // SendToWater returns false without having used the callback, so the customer leaves exactly
  // once, either straight away or after drinking.
  if (!is_thirsty || !SendToWater(customer, leave)) leave(customer);
}

bool BaseSport::SendToWater(Ref<Customer> person, CustomerAction callback) {
  const Ref<WaterDispenser> dispenser = WaterDispenser::GetNearest(SportEnum(), person->Position());
  if (hasWaterDispenser || !dispenser) return false;
  // Raised before the walk starts, so a second thirsty player is turned away while the first is
  // still on the way.
  hasWaterDispenser = true;
  dispenser->GoTo(person, [this, callback = std::move(callback)](Ref<Customer> drinker) {
    // Lowered before the callback, so that whatever the callback starts already finds the
    // dispenser free.
    hasWaterDispenser = false;
    callback(drinker);
  });
  return true;
}

void BaseSport::CountCustomers(int customers, int most) const {
  int& count = GameEntry::SettingMgr().Common.GetSportForeverSetting(SportEnum()).sportedCustomerCount;
  // Subtracting from the limit avoids a sum that could overflow. With a limit of 100 and 4
  // customers, 95 becomes 99, 96 becomes 100, and a count already at 120 stays there.
  count = count < most - customers ? count + customers : std::max(count, most);
}

void BaseSport::ShowFamous() {
  // The type needs its namespace here, since inside the class SportEnum names the method.
  std::map<fh::SportEnum, int>& shown = GameEntry::SportsMgr().FamousDict;
  const DRFamous* row = Table<DRFamous>().GetDataRow(SportNumber(SportEnum()));
  if (row == nullptr || GameEntry::SettingMgr().Famouses.GetFamous(SportEnum()) == nullptr) return;
  // An entry alone is not enough: its entity may be gone, and then a new one is shown and its id
  // replaces the old.
  if (shown.contains(SportEnum()) && EntityExtension::IsShownOrLoading(shown[SportEnum()])) return;
  if (const auto serial_id = EntityExtension::ShowEntity<FamousEntityLogic>(row->FamousModel)) {
    shown[SportEnum()] = *serial_id;
  }
}

}  // namespace fh
