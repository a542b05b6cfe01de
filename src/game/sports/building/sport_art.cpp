// The art of BaseSport: the building and decoration of its stage, or its empty lot.
#include "engine/core/log.h"
#include "framework/entities/entity_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/presentation/effects/effect_mgr.h"
#include "game/presentation/entities/base_art_mgr.h"
#include "game/presentation/taps/model_click_groups.h"
#include "game/sports/building/base_sport.h"
#include "game/sports/building/sport_upgrade_animation.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/art/building_entity_logic.h"

namespace fh {

using EntityExtension::ShowSportEntity;

// A matching entityId is not enough, since the id stays remembered when the slot is emptied or its
// entity is gone; the serial id must also name an entity that exists.
bool BaseSport::ShownArt::Shows(int entity_id) const {
  return entityId == entity_id && serialId && GameEntry::Entity().HasEntity(*serialId);
}

// Runs one update at a time. A set m_Callback, even one holding an empty action, means that an
// update is under way, and later calls wait in waiting_updates_ until FinishArtUpdate() takes them
// in turn. A built sport's callback waits for the new entities to load, while an empty lot's runs
// at once.
void BaseSport::UpdateArt(Action callback) {
  // Also for an update that must wait, or the sport would pay nothing meanwhile.
  if (IsBuilt()) GameEntry::SportsMgr().AddOpenedSport(*this);
  if (m_Callback) {
    waiting_updates_.push_back(std::move(callback));
    return;
  }
  // Marks the update as under way first, so that an UpdateArt() made from the empty lot's callback
  // is queued instead of nested.
  m_Callback.emplace();
  if (IsBuilt()) {
    m_Callback = std::move(callback);
    ShowBuiltArt();
  } else {
    ShowEmptyLot();
    if (callback) callback();
  }
  RefreshFastExercise();
}

void BaseSport::ShowBuiltArt() {
  Log::Debug("开启场馆：{0}", SportName(SportEnum()));
  OpenBoughtPlaces();
  const DRSportStage* stage = GameEntry::DataTableMgr().GetDRSportStage(SportEnum());
  if (stage == nullptr || stage->VenueEntityIds.empty()) {
    Log::Error("{} has no stage with a building.", SportName(SportEnum()));
    return;
  }
  if (stage->IsPlayBuildVFX) EffectMgr::Instance()->Play(EffectName::Build, UpgradeParticlePos());

  // RebronLv counts from 1 and the index from 0, and levels past the end of the list keep its last
  // building: with three ids, level 2 takes index 1 and level 5 takes min(4, 2) = 2.
  const auto rebirths = static_cast<std::size_t>(GameEntry::SettingMgr().Common.RebronLv - 1);
  const int venue_id = stage->VenueEntityIds[std::min(rebirths, stage->VenueEntityIds.size() - 1)];
  const bool is_venue_new = !venue_.Shows(venue_id);
  if (is_venue_new) {
    venue_.entityId = venue_id;
    ReplaceEntity(venue_.serialId, ShowSportEntity<BuildingEntityLogic>(venue_id));
  }
  if (is_venue_new || beautify_.entityId != stage->BeautifyEntityId) {
    beautify_.entityId = stage->BeautifyEntityId;
    ReplaceEntity(beautify_.serialId, ShowSportEntity<BeautifyEntityLogic>(stage->BeautifyEntityId));
  }
  UpdateArtOnOpend(*stage);
}

void BaseSport::ShowEmptyLot() {
  const DREmptyVenueData* lot = Table<DREmptyVenueData>().GetDataRow(SportNumber(SportEnum()));
  const DRSportUnlock* unlock = Table<DRSportUnlock>().GetDataRow(SportNumber(SportEnum()));
  // The lot appears once RebronLv is above UnlockRebronNum: with 2 in the table, level 2 shows
  // nothing and level 3 shows the lot.
  if (lot == nullptr || unlock == nullptr ||
      unlock->UnlockRebronNum >= GameEntry::SettingMgr().Common.RebronLv) {
    ReplaceEntity(venue_.serialId, std::nullopt);
  } else if (!venue_.Shows(lot->VenueEntityId)) {
    venue_.entityId = lot->VenueEntityId;
    ReplaceEntity(venue_.serialId, ShowSportEntity<BuildingEntityLogic>(lot->VenueEntityId));
  }
  // The decoration goes at once, whereas a replaced building stays until the update finishes.
  // Resetting the whole record also forgets the entity id.
  EntityExtension::TryHideEntity(std::exchange(beautify_, {}).serialId);
  GameEntry::SportsMgr().RemoveOpenedSport(*this);
  OpenBoughtPlaces();
  UpdateArtOnClosed();
}

void BaseSport::OpenBoughtPlaces() {
  opendSportPoints.clear();
  for (const Ref<BaseSportPoint>& place : sportPoints) {
    const bool is_open = CheckSportPointOpen(place->Id());
    place->GetObject().SetActive(is_open);
    if (is_open) opendSportPoints.push_back(place);
  }
}

// The old entity is merely noted here and stays up until FinishArtUpdate(), so the place is not
// bare while the next one loads. Without a next one, the slot is left empty.
void BaseSport::ReplaceEntity(std::optional<int>& slot, std::optional<int> next) {
  if (slot) replaced_.push_back(*slot);
  if (next) m_EntityQueue.push_back(*next);
  slot = next;
}

void BaseSport::Update() {
  if (m_Callback && HaveAllLoaded(m_EntityQueue)) FinishArtUpdate();
}

void BaseSport::FinishArtUpdate() {
  for (const int serial_id : std::exchange(replaced_, {})) EntityExtension::TryHideEntity(serial_id);
  // m_Callback is emptied before the callback runs, so an UpdateArt() made inside it starts
  // straight away. The check below then leaves the queue to that update, which comes back here
  // when it finishes.
  if (const Action callback = *std::exchange(m_Callback, std::nullopt)) Guarded(this, callback);
  if (m_Callback || waiting_updates_.empty()) return;
  Action next = std::move(waiting_updates_.front());
  waiting_updates_.pop_front();
  UpdateArt(std::move(next));
}

void BaseSport::DropArtUpdates() {
  m_Callback.reset();
  m_EntityQueue.clear();
  waiting_updates_.clear();
}

// Null when there is no building entity or it has no such part, so callers must check.
template <class T>
T* BaseSport::BuildingPart() const {
  const Ref<Entity> building = venue_.serialId ? GameEntry::Entity().GetEntity(*venue_.serialId) : nullptr;
  return building ? building->GetObject().GetInChildren<T>() : nullptr;
}

void BaseSport::ShowGrayModel(bool isGray) const {
  if (auto* model = BuildingPart<ModelClickGroups>()) isGray ? model->ShowGray() : model->ShowNormal();
}

void BaseSport::PlayBuildingUpgradeAnimation() const {
  if (auto* bounce = BuildingPart<SportUpgradeAnimation>()) bounce->Play();
}

void BaseSport::PlayParticle() const {
  upgradeParticleSystem->SetActive(false);
  upgradeParticleSystem->SetActive(true);
}

}  // namespace fh
