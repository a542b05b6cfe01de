/*
 * Sells the next rebirth level and rebuilds the venue for it. PayForNextLevel only takes the gold
 * and raises the level; Rebron does the rest in a fixed order. It resets the settings, removes
 * entities and venue objects, refreshes the art, rebuilds the navigation and then starts the life
 * of the venue. The last three wait for each other through callbacks, so Rebron returns before the
 * venue is necessarily ready, and IsReborning tells others to wait.
 */
#include "game/progression/rebirth/rebron_mgr_component.h"

#include "engine/navigation/navigation.h"
#include "framework/entities/entity_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/multi_async_callback.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/goals/match/match_mgr_component.h"
#include "game/mainscreen/popups/pop_form_mgr_component.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/progression/rebirth/rebron_item.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/sports/markers/plus_mgr.h"
#include "game/venue/art/venue_art.h"
#include "game/venue/customers/customer_mgr_component.h"
#include "game/venue/investor/investor_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"
#include "game/venue/queues/line_up_mgr_component.h"
#include "game/venue/spectators/spectator_mgr_component.h"
#include "game/venue/traffic/car_mgr_component.h"
#include "game/venue/vending/vending_mgr_component.h"

namespace fh {
namespace {

// The markers of what to build next come back once the new venue has been seen.
constexpr double kMarkerDelay = 3;

CommonSetting& Common() { return GameEntry::SettingMgr().Common; }

// A level without a row counts as a factor of 1, and the card bonus multiplies either. A
// TotalMultiple of 3 with a bonus of 1.5 gives 4.5.
double CoefficientOf(int lv) {
  const DRRebronData* row = Table<DRRebronData>().GetDataRow(lv);
  return (row != nullptr ? row->TotalMultiple : 1) *
         GameEntry::CardMgr().BonusFactor(CardId::RebirthMultiple);
}

}  // namespace

double RebronMgrComponent::GetBronLvCoefficient() const { return CoefficientOf(Common().RebronLv); }

// The cast drops the fraction, so a factor of 4.5 is shown as 4, while GetBronLvCoefficient keeps
// it whole.
int RebronMgrComponent::GetShownMultiple(int lv) const { return static_cast<int>(CoefficientOf(lv)); }

int RebronMgrComponent::GetMaxLv() const {
  const DRRebronData* last = Table<DRRebronData>().MaxIdDataRow();
  // An empty table gives 0, and the rebirth list then has the unknown card alone.
  return last != nullptr ? last->Id : 0;
}

bool RebronMgrComponent::CanAffordNextLevel() const {
  const DRRebronData* next = Table<DRRebronData>().GetDataRow(Common().RebronLv + 1);
  // The row is tested first because RebornPrice throws without one. A table price below 1 marks a
  // level that is not for sale, however much gold there is.
  return next != nullptr && next->Price >= 1 && Common().goldcoin >= RebronItem::RebornPrice(next->Id);
}

bool RebronMgrComponent::PayForNextLevel() {
  // The price is worked out before the level goes up; afterwards the same expression would mean
  // the level after that. If the gold cannot be taken, the level stays.
  if (!CanAffordNextLevel() || !Common().TakeOffGoldCoin(RebronItem::RebornPrice(Common().RebronLv + 1)))
    return false;
  ++Common().RebronLv;
  return true;
}

void RebronMgrComponent::Rebron(Action callback) {
  // Set before any clearing, so that the show form does not close in the middle of it.
  IsReborning = true;
  GameEntry::PopFormMgr().ClearAllPopForms();
  GameEntry::CustomerMgr().CustomerInCount = 0;
  // The settings go first, so that what is built afterwards starts from the default ones.
  ClearSetting();
  ClearAllEntites();
  ClearVenue();
  RefreshAsset([this, callback] {
    // Navigation waits until the art parts have reported, since walkers need paths around the new
    // venue and not the old one.
    Navigation::Rebuild(this, [this, callback] {
      BringVenueToLife();
      // Lowered before the callback, which may therefore treat the rebirth as finished.
      IsReborning = false;
      if (callback) callback();
    });
  });
}

void RebronMgrComponent::ClearSetting() {
  SettingMgrComponent& settings = GameEntry::SettingMgr();
  settings.Common.RebronSetting();
  settings.Marketing.InitDefaultSetting();
  settings.GateGroup.InitDefaultSetting();
  settings.SportGroup.InitDefaultSetting();
  settings.Locker.InitDefaultSetting();
  for (const SportEnum sport : kAllSports) settings.GetSportSetting(sport)->InitDefaultSetting();
  // Has to follow the resets, which could overwrite the gifted places.
  if (settings.Sign.IsBasketball) settings.Basketball.m_SportNum = SignSetting::kGiftedBasketballPlaces;
  // Saved after the last reset, so that this save does not hold a venue that is half old and half
  // new.
  settings.Save();
}

void RebronMgrComponent::ClearAllEntites() {
  EntityComponent& entities = GameEntry::Entity();
  // Hiding one may hide those that hang on it, or show an effect.
  for (const Ref<Entity>& entity : entities.GetAllLoadedEntities()) {
    // A reference in the list may have gone empty through an earlier hide, hence the test.
    if (entity) entities.HideEntity(*entity);
  }
  // Entities still loading have no object yet and are cancelled by id. The ids are fetched after
  // the loop above, so that an effect it began to load is caught too.
  for (const int serial_id : entities.GetAllLoadingEntityIds()) entities.HideEntity(serial_id);
}

void RebronMgrComponent::ClearVenue() {
  VenueArt::DropPendingUpdates();
  GameEntry::CarMgr().Clear();
  GameEntry::LineUpMgr().ClearAllLineUpPoint();
  GameEntry::SportsMgr().Clear();
  GameEntry::LockerMgr().ClearAllLocker();
  GameEntry::VendingMgr().ClearAllVendings();
}

void RebronMgrComponent::RefreshAsset(Action callback) {
  // The counter expects one report from each part, so a part that never reports would hold up the
  // whole rebirth.
  const auto counter =
      MultiAsyncCallback::Create(static_cast<int>(VenueArt::Parts().size()), std::move(callback));
  for (const VenueArt::Part part : VenueArt::Parts()) {
    if (part != &VenueArt::ShowSports) {
      part(counter);
      continue;
    }
    // The sports part is wrapped so that the marker delay runs from the moment the sports are
    // shown. It still has to report to the counter itself.
    part([this, counter] {
      StartTimer("ResetMarkers", kMarkerDelay, [] { GameEntry::PlusMgr().ResetMarkers(); });
      counter();
    });
  }
}

void RebronMgrComponent::BringVenueToLife() {
  GameEntry::CustomerMgr().ReceptionBorn();
  GameEntry::CustomerMgr().SantaClausBorn();
  GameEntry::CustomerMgr().TarvoStarBorn(false);
  GameEntry::MatchMgr().StartMatch();
  GameEntry::InvestorMgr().StartBorn();
  CameraActionMgr::Instance()->ResetCameraArea();
  GameEntry::SportsMgr().ShowFamous();
  GameEntry::SpectatorMgr().StartSpectator();
  GameEntry::CustomerMgr().BodybuildingStarBorn();
  // Reports the level that payment has already raised, once the venue is running again.
  MainTaskMgr::Instance()->Get(MainTaskType::RebirthLevel, Common().RebronLv);
}

}  // namespace fh
