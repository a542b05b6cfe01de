/*
 * Holds a group show together: the figures and props come from the component on its top object,
 * and the looks from the data passed on showing. OnShow() stores the looks and requests a prop
 * entity for each prop, and Play() then starts figures and props together. Play() does not make
 * the show visible; that is left to the caller.
 */
#include "game/sports/figures/multi_sport_animation.h"

#include "engine/animation/animator.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/sports/figures/sport_animation_human.h"
#include "game/sports/figures/sport_prop.h"

namespace fh {

void SportAnimationsEntity::Describe(Fields& fields) {
  FIELD(animationHumans);
  FIELD(animationProps);
}

Pooled<MultiSportAnimationsEntityLogicData> MultiSportAnimationsEntityLogicData::Create(
    std::vector<HumanEnum> humanEnums, int propEntityId) {
  auto data = ReferencePool::Acquire<MultiSportAnimationsEntityLogicData>();
  data->HumanEnums = std::move(humanEnums);
  data->PropEntityId = propEntityId;
  return data;
}

void MultiSportAnimationsEntityLogic::OnInit() {
  _animationsEntity = GetObject().Require<SportAnimationsEntity>();
}

void MultiSportAnimationsEntityLogic::OnShow(const UserData& userData) {
  SetVisible(false);
  const auto* data = userData.As<MultiSportAnimationsEntityLogicData>();
  if (data == nullptr) return;
  looks_ = data->HumanEnums;
  // A negative id means a show without prop entities. The looks are already stored by now, so its
  // figures can still play.
  if (data->PropEntityId < 0) return;
  for (const Ref<SportAnimationProp>& prop : _animationsEntity->animationProps) {
    // Each prop entity is given this entity's id and the pivot it belongs to. The returned ids are
    // kept, as OnHide() needs them to take the props away.
    propEntiies.push_back(EntityExtension::ShowEntity<SportPropEntityLogic>(
        data->PropEntityId, SportPropEntityLogicData::Create(GetEntity().Id(), prop->PropPivot())));
  }
}

void MultiSportAnimationsEntityLogic::OnHide() {
  looks_.clear();
  // The list is emptied as it is read, so a reused entity starts its next show without old ids.
  for (const std::optional<int> prop : std::exchange(propEntiies, {}))
    EntityExtension::HideOrDropEntity(prop);
}

void MultiSportAnimationsEntityLogic::Play() {
  const auto& figures = _animationsEntity->animationHumans;
  // Looks and figures may differ in number: with 3 looks and 5 figures, the first 3 play and the
  // other 2 are not started.
  for (std::size_t i = 0; i < std::min(looks_.size(), figures.size()); ++i) figures[i]->Play(looks_[i]);
  for (const Ref<SportAnimationProp>& prop : _animationsEntity->animationProps) prop->Play();
}

void MultiSportAnimationsEntityLogic::SetAnimated(bool is_animated) const {
  for (Animator* animator : GetObject().GetAllInChildren<Animator>()) animator->SetEnabled(is_animated);
}

std::optional<Vec3> MultiSportAnimationsEntityLogic::FigurePosition(int index) const {
  const auto& figures = _animationsEntity->animationHumans;
  // Only the upper end is checked, so index must not be negative.
  return index < std::ssize(figures) ? std::optional(figures[index]->Position()) : std::nullopt;
}

}  // namespace fh
