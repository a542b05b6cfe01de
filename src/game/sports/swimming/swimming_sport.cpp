/*
 * Runs the pool's swims and dives and keeps the springboards in step with them. A place notes the
 * clock when a figure begins to play and forgets it when play ends, and at a diving place both
 * changes are fired as an event with the elapsed time. When the pool updates its art after an
 * opening, another event has the fittings check again which places are open.
 */
#include "game/sports/swimming/swimming_sport.h"

#include "engine/time/time.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/sport_rows.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/sports/figures/single_sport_animation.h"
#include "game/sports/sport_events.h"

namespace fh {
namespace {

constexpr std::array kDivingPlaces{1, 4};

}  // namespace

void SwimmingSport::UpdateArtOnOpend(const DRSportStage& stage) {
  BaseSingleSport::UpdateArtOnOpend(stage);
  GameEntry::Event().Fire(ReferencePool::Acquire<SpringboardShowEventArgs>());
}

float SwimmingSportPoint::GetAnimationedTime() const {
  // Subtracts as double before narrowing, so a large clock value doesn't cost the small difference
  // its precision.
  return _animationStartTime ? static_cast<float>(Time::Now() - *_animationStartTime) : -1;
}

void SwimmingSportPoint::Clear() {
  BaseSingleSportPoint::Clear();
  EndPlay();
}

std::optional<int> SwimmingSportPoint::ShowFigure(HumanEnum look) const {
  // Swimming animations are keyed by place id, and a place without a row shows no figure.
  const DRSwimmingAnimations* row = Table<DRSwimmingAnimations>().GetDataRow(Id());
  if (row == nullptr) return std::nullopt;
  return EntityExtension::ShowEntity<SwimmingAnimationEntityLogic>(
      row->EntityId, SwimmingAnimationEntityLogicData::Create(CustomerPosition(), CustomerRotation(),
                                                              row->AnimationName, look));
}

// A board bounces only under a diver, so not for a customer whose figure could not be shown.
std::optional<int> SwimmingSportPoint::BeginPlay(Object* figure, float time) {
  if (figure != nullptr) {
    // Set before TellBoard, which reads it; otherwise the board would be sent -1 and stay at rest.
    _animationStartTime = Time::Now();
    TellBoard();
  }
  return ShowCircleFollowing(figure, time);
}

void SwimmingSportPoint::EndPlay() {
  // Clear also comes through here, so a place where nothing plays sends no event.
  if (!_animationStartTime) return;
  _animationStartTime.reset();
  TellBoard();
}

void SwimmingSportPoint::TellBoard() const {
  // Place 2 stops here, while place 4 fires an event with BoardId 4.
  if (std::ranges::count(kDivingPlaces, Id()) == 0) return;
  GameEntry::Event().Fire(SpringboardAnimationShowEventArgs::Create(Id(), GetAnimationedTime()));
}

}  // namespace fh
