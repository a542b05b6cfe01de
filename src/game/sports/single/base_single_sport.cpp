/*
 * Takes customers from their arrival at a sport played alone to their departure, and dresses the
 * sport's places. GoTo admits a customer directly when nobody is ahead, or else hands them to the
 * line, whose head asks for a place every frame. Both ways go through TryAdmit; the place then
 * runs the game and calls back Pay and, once it has freed itself, OnSportEnd. The art methods keep
 * each place's entity in PartSerialId, so that it can be replaced or hidden later.
 */
#include "game/sports/single/base_single_sport.h"

#include <limits>

#include "engine/core/random.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/presentation/effects/pop_cash.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/presentation/entities/entity_id.h"
#include "game/presentation/floating_numbers/hud_manager.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/sports/single/base_single_sport_point.h"
#include "game/sports/single/single_sport_equipment.h"
#include "game/venue/art/building_entity_logic.h"
#include "game/venue/famous/base_famous.h"

namespace fh {
namespace {

BaseSingleSportPoint& AsSingle(const Ref<BaseSportPoint>& place) { return *place.As<BaseSingleSportPoint>(); }

// The equipment of a bought place, or the mark of one still to buy.
std::optional<int> ShowPart(BaseSingleSportPoint& place, const DRSingleSportStage& stage) {
  if (!place.GetObject().IsActiveSelf()) {
    if (stage.PartEmptyEntityId <= 0) return std::nullopt;
    return EntityExtension::ShowSportEntity<BuildingEntityLogic>(
        stage.PartEmptyEntityId, BuildingEntityData::Create(place.CustomerPosition()));
  }
  // Place numbers start at 1, so place 3 reads PartEntityIds[2]. A list too short for the place
  // yields 0, which shows nothing.
  const int entity_id =
      place.Id() <= std::ssize(stage.PartEntityIds) ? stage.PartEntityIds[place.Id() - 1] : 0;
  if (entity_id <= 0) return std::nullopt;
  return EntityExtension::ShowSportEntity<SingleSportEquipmentEntityLogic>(
      entity_id, SingleSportEquipmentEntityData::Create(place));
}

}  // namespace

void BaseSingleSport::GoTo(Ref<Customer> customer) {
  // Noted on being sent, not on having played, so a customer still in line already counts this
  // sport as visited.
  customer->SportedEnums.push_back(SportEnum());
  if (!TryAdmitPastQueue(customer)) LineUpPoint().GoTo(customer);
}

bool BaseSingleSport::TryAdmitPastQueue(Ref<Customer> customer) {
  return LineUpPoint().LineUpNum() == 0 && LineUpPoint().OccupyedCount() == 0 && TryAdmit(customer);
}

bool BaseSingleSport::TryAdmit(Ref<Customer> customer) {
  const Ref<BaseSportPoint> place = GetFreeSportPoint();
  // Nothing has changed when this returns false, so the caller can queue the customer or ask again
  // next frame.
  if (!place) return false;
  place->IsOccupyed = true;
  GoToEnter(customer, [place](Ref<Customer> player) { place->GoTo(player); });
  return true;
}

// A famous athlete skips both the line and GoToEnter. The place is not reserved here, as its own
// GoTo marks it taken at once. On false the athlete has been sent nowhere.
bool BaseSingleSport::GoToByFamous(Ref<Customer> famous) {
  const Ref<BaseSportPoint> place = GetFreeSportPoint();
  if (place) place->GoTo(famous);
  return static_cast<bool>(place);
}

bool BaseSingleSport::FamousGoToWaterDispenser(Ref<Customer> famous, CustomerAction callback) {
  return SendToWater(famous, std::move(callback));
}

void BaseSingleSport::Pay(const Customer& customer, const BaseSportPoint& place) const {
  double coin = GameEntry::SportsMgr().GetOneProfit(SportEnum());
  if (customer.HumanEnum() == HumanEnum::Famous) {
    // With a profit of 200 and a BuffParameter of 3, a famous athlete brings 600; without a row
    // for the sport, the plain 200.
    if (const DRFamous* row = Table<DRFamous>().GetDataRow(SportNumber(SportEnum())))
      coin *= row->BuffParameter;
  }
  GameEntry::SettingMgr().Common.AddGoldCoin(coin);
  CountCustomers(1, std::numeric_limits<int>::max() - 1);
  HUDManager::Instance()->PushText(SportNumber(SportEnum()), ToUString(coin), place.Id() - 1);
  ShowPopCash("", place.CustomerPosition(), /*useHUD=*/true, /*useAudio=*/true);
}

// The place is already free by now and may have a new customer, so nothing here may count on it.
void BaseSingleSport::OnSportEnd(Ref<Customer> customer) {
  if (!customer->IsShowPopWord()) ShowAutoFollowEffect(EntityId::SmallEffect, customer->entityID);
  if (const auto famous = customer.As<BaseSingleSportFamous>()) {
    famous->FamousGoToRest();
  } else {
    Dismiss(customer, Random::Chance(Constant::Game::WaterDispenserRatio));
  }
}

void BaseSingleSport::AllocHUDMesh() const {
  HUDManager& numbers = *HUDManager::Instance();
  if (!numbers.CheckAllocHUDMesh(SportNumber(SportEnum()))) return;
  std::vector<Vec3> positions;
  // Places still to buy are included, so the list does not shift when one is bought.
  for (const Ref<BaseSportPoint>& place : SportPoints())
    positions.push_back(place->CustomerPosition() + kAboveHead);
  numbers.AllocHUDMesh(SportNumber(SportEnum()), std::move(positions), UnitUtils::UtilsMaxLength);
}

void BaseSingleSport::UpdateArtOnOpend(const DRSportStage&) {
  const DRSingleSportStage& stage = *GameEntry::DataTableMgr().GetDRSingleSportStage(SportEnum());
  for (const Ref<BaseSportPoint>& point : SportPoints()) {
    BaseSingleSportPoint& place = AsSingle(point);
    ReplaceEntity(place.PartSerialId, ShowPart(place, stage));
  }
}

void BaseSingleSport::UpdateArtOnClosed() {
  for (const Ref<BaseSportPoint>& place : SportPoints()) {
    // The id is cleared as it is handed over, so a second close has no stale entity to hide.
    EntityExtension::TryHideEntity(std::exchange(AsSingle(place).PartSerialId, std::nullopt));
  }
}

void BaseSingleSport::SetFastExerciseShown(bool is_shown) {
  for (const Ref<BaseSportPoint>& place : SportPoints()) AsSingle(place).SetFastExerciseEffect(is_shown);
}

void BaseSingleSportLineUpPoint::Describe(Fields& fields) {
  BaseSportLineUpPoint::Describe(fields);
  FIELD(singleSport);
}

// The head of the line waits here, without a time limit, until a place comes free.
Routine BaseSingleSportLineUpPoint::IsArrived(Ref<Customer> customer) {
  // TryAdmit looks only at the places. TryAdmitPastQueue would not do here, as it refuses while
  // the line is in use, and the head is itself part of that line.
  co_await NextFrame();
  while (!singleSport->TryAdmit(customer)) co_await NextFrame();
}

}  // namespace fh
