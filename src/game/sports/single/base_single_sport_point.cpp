/*
 * Runs one game at a place, from the walk there to the payment. GoTo takes the place and starts
 * DoSport on arrival; DoSport brackets OnSportPoint with a start and an end event, pays, frees the
 * place and hands the customer back to the sport. OnSportPoint plays a short effect during the
 * boost and otherwise goes through PlayByFigure, where ShowFigure, BeginPlay and EndPlay are the
 * steps that a sport can vary.
 */
#include "game/sports/single/base_single_sport_point.h"

#include "engine/core/log.h"
#include "framework/entities/entity_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/presentation/effects/waiting_circle.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/presentation/entities/entity_id.h"
#include "game/sports/building/change_of_clothes.h"
#include "game/sports/figures/single_sport_animation.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/sports/single/base_single_sport.h"
#include "game/sports/single/single_sport_equipment.h"
#include "game/sports/sport_events.h"
#include "game/venue/customers/customer.h"

namespace fh {

void BaseSingleSportPoint::Describe(Fields& fields) {
  BaseSportPoint::Describe(fields);
  OPTIONAL_FIELD(fastExerciseEffect);
}

void BaseSingleSportPoint::SetFastExerciseEffect(bool isShow) const {
  if (fastExerciseEffect) fastExerciseEffect->SetActive(isShow);
}

void BaseSingleSportPoint::SetSportEquipment(Ref<SingleSportEquipment> equipment) {
  if (!equipment) Log::Error("{0} is null!", GetObject().Name());
  // A null is logged but still stored, so the place does not go on pointing at equipment it had
  // before.
  m_Equipment = equipment;
}

void BaseSingleSportPoint::GoTo(Ref<Customer> customer) {
  // TryAdmit has set this already, but a famous athlete comes straight here without it.
  IsOccupyed = true;
  customer->SetDestination(CustomerPosition(),
                           [this](Ref<Customer> player) { StartRoutine(DoSport(player)); });
}

Routine BaseSingleSportPoint::DoSport(Ref<Customer> customer) {
  if (!customer) {
    Log::Error("Sport point do sport customer is null, please check!");
    co_return;
  }
  // Several places can be playing at once, so the event carries the place's number as well as the
  // sport.
  const auto fire = [this](SingleSportDetailedStage stage) {
    GameEntry::Event().Fire(SingleSportStageChangeEventArgs::Create(GetSportEnum(), stage, Id()));
  };
  co_await customer->SetDirection(CustomerPoint().Forward());

  const Ref<BaseSingleSport> sport = GameEntry::SportsMgr().GetSport(GetSportEnum()).As<BaseSingleSport>();
  fire(SingleSportDetailedStage::StartEffet);
  co_await OnSportPoint(customer, sport->SportTime());
  fire(SingleSportDetailedStage::EndEffect);

  sport->Pay(*customer, *this);
  co_await Seconds(Constant::Game::PosCashTime);
  // The place stays taken during the pause after the payment and is freed before OnSportEnd, so
  // the next customer can be admitted while this one is still leaving.
  IsOccupyed = false;
  sport->OnSportEnd(customer);
}

Routine BaseSingleSportPoint::OnSportPoint(Ref<Customer> customer, float time) {
  // Asked once, as the game begins: a boost that starts later does not shorten a game under way.
  // During the boost `time` is ignored and only EffectTime passes.
  if (!GameEntry::SportsMgr().IsFastExercise()) {
    co_await PlayByFigure(customer, time);
    co_return;
  }
  if (customer->HumanEnum() != HumanEnum::Famous) customer->SetAnimation(Constant::CustomerAnimation::Change);
  ShowDressEffect(customer->Position());
  co_await Seconds(Constant::Game::EffectTime);
}

// Without its figure the game still takes its time and pays; the customer then just stays in sight.
Routine BaseSingleSportPoint::PlayByFigure(Ref<Customer> customer, float time) {
  // Loading is over before the change of clothes begins, so the figure is ready the moment the
  // customer is hidden.
  const std::optional<int> figure_id = ShowFigure(customer->HumanEnum());
  while (figure_id && GameEntry::Entity().IsLoadingEntity(*figure_id)) co_await NextFrame();
  const Ref<Entity> figure = figure_id ? GameEntry::Entity().GetEntity(*figure_id) : nullptr;

  customer->SetAnimation(Constant::CustomerAnimation::Change);
  co_await Seconds(ChangeOfClothes::kFumble);
  ShowDressEffect(customer->Position());
  co_await Seconds(ChangeOfClothes::kPuff);

  if (figure) {
    customer->GetObject().SetActive(false);
    figure->LogicAs<SingleSportAnimationEntityLogic>()->Play();
  }
  const std::optional<int> circle = BeginPlay(figure ? &figure->GetObject() : nullptr, time);
  // Only the play itself lasts `time`. The changes before and after it add kFumble, twice kPuff
  // and kSettle, so the place is busy for longer than the sport's time.
  co_await Seconds(time);
  EndPlay();
  EntityExtension::HideOrDropEntity(circle);

  ShowDressEffect(customer->Position());
  co_await Seconds(ChangeOfClothes::kPuff);
  customer->GetObject().SetActive(true);
  EntityExtension::TryHideEntity(figure_id);
  co_await Seconds(ChangeOfClothes::kSettle);
  customer->SetIdle();
}

std::optional<int> BaseSingleSportPoint::BeginPlay(Object*, float time) {
  return EntityExtension::ShowWaitingCircleEntity(CustomerPosition(), time);
}

// The circle follows an active WaitingCircleFollowTarget under the figure if there is one, else
// the figure itself. Without a figure it stands at the place.
std::optional<int> BaseSingleSportPoint::ShowCircleFollowing(Object* figure, float time) const {
  if (figure == nullptr) return EntityExtension::ShowWaitingCircleEntity(CustomerPosition(), time);
  const auto* target = figure->GetInChildren<WaitingCircleFollowTarget>(Inactive::Skip);
  return EntityExtension::ShowFollowWaitingCircleEntity(target != nullptr ? target->GetObject() : *figure,
                                                        time);
}

// Place 2 reads PropAnimations[1]. A missing stage row, or a list shorter than the place's number,
// gives an empty name.
std::string BaseSingleSportPoint::PropAnimation() const {
  const DRSingleSportStage* stage = GameEntry::DataTableMgr().GetDRSingleSportStage(GetSportEnum());
  return stage != nullptr && Id() <= std::ssize(stage->PropAnimations) ? stage->PropAnimations[Id() - 1] : "";
}

std::optional<int> BaseSingleSportPoint::ShowSingleFigure(int entity_id, std::string animation,
                                                          HumanEnum look) const {
  return EntityExtension::ShowEntity<SingleSportAnimationEntityLogic>(
      entity_id, SingleSportAnimationsEntityLogicData::Create(CustomerPosition(), CustomerRotation(),
                                                              std::move(animation), look));
}

// GetSexEnum gives None for a famous look, so its name comes out empty whatever the table holds.
std::string GetGolfAnimationName(std::string_view datatableName, SexEnum sexEnum) {
  if (sexEnum == SexEnum::None) return "";
  return fmt::format("{0} {1}", datatableName, sexEnum == SexEnum::Man ? "m" : "w");
}

std::optional<int> GolfSportPoint::ShowFigure(HumanEnum look) const {
  return ShowSingleFigure(EntityId::GolfAnimation, GetGolfAnimationName(PropAnimation(), GetSexEnum(look)),
                          look);
}

// Skating shares golf's naming rule, so its clips need the same endings.
std::optional<int> SkateSportPoint::ShowFigure(HumanEnum look) const {
  return ShowSingleFigure(EntityId::SkateAnimation, GetGolfAnimationName(PropAnimation(), GetSexEnum(look)),
                          look);
}

}  // namespace fh
