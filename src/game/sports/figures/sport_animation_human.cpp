/*
 * Puts figures and props back into a known pose before each animation. On creation, the local pose
 * of each animated object is stored; Play restores it and then starts the named animation, so
 * movement left over from the last run does not shift the next one. For a figure, the customer's
 * look selects both the body to show and the material list that its outfit comes from.
 */
#include "game/sports/figures/sport_animation_human.h"

#include "engine/animation/animator.h"
#include "engine/drawing/renderer.h"

namespace fh {

void SportAnimationSex::Describe(Fields& fields) {
  FIELD(_smr);
  FIELD(_animator);
  OPTIONAL_FIELD(shadow);
  OPTIONAL_FIELD(shadowPivot);
  FIELD(shadowHeight);
}

void SportAnimationSex::RecordHome() {
  home_position_ = GetObject().LocalPosition();
  home_rotation_ = GetObject().LocalRotation();
}

void SportAnimationSex::Play(std::shared_ptr<Material> outfit, const std::string& animation) {
  GetObject().SetActive(true);
  GetObject().SetLocalPosition(home_position_);
  GetObject().SetLocalRotation(home_rotation_);
  _smr->SetSharedMaterial(std::move(outfit));
  _animator->Play(animation);
}

void SportAnimationSex::LateUpdate() {
  if (!shadow || !shadowPivot) return;
  // Only the pivot's place on the floor counts: with the default shadowHeight, a pivot at height 2
  // in a jump still leaves the shadow at 0.3.
  shadow->SetPosition(Flat(shadowPivot->Position()) + kUp * shadowHeight);
  shadow->SetRotation(kNoRotation);
}

void SportAnimationHuman::Describe(Fields& fields) {
  FIELD(kit);
  FIELD(manAnimation);
  FIELD(womanAnimation);
  FIELD(manBlackAnimation);
  FIELD(womanBlackAnimation);
  FIELD(animationName);
  FIELD(clothType);
}

void SportAnimationHuman::OnCreate() {
  // Play moves a body to its recorded home, so without this it would jump to the zero position.
  for (const Ref<SportAnimationSex>& body : Bodies()) body->RecordHome();
}

const MaterialList& SportAnimationHuman::GetSportMaterials(HumanEnum humanEnum) const {
  return Materials::Instance()->Kit(kit).For(humanEnum);
}

void SportAnimationHuman::Play(HumanEnum humanEnum) {
  if (humanEnum == HumanEnum::Famous) return;
  // A copy, because Bodies() builds a temporary array that is gone after this statement.
  const Ref<SportAnimationSex> chosen = Bodies().at(static_cast<int>(humanEnum));
  for (const Ref<SportAnimationSex>& body : Bodies()) {
    if (body != chosen) body->GetObject().SetActive(false);
  }
  // clothType 1 takes the first material of the list and 3 takes the third.
  chosen->Play(GetSportMaterials(humanEnum).at(clothType - 1), animationName);
}

void SportAnimationProp::Describe(Fields& fields) {
  FIELD(animator);
  FIELD(propPivot);
  FIELD(animationName);
}

void SportAnimationProp::OnCreate() {
  home_position_ = animator->GetObject().LocalPosition();
  home_rotation_ = animator->GetObject().LocalRotation();
}

void SportAnimationProp::Play() {
  animator->GetObject().SetLocalPosition(home_position_);
  animator->GetObject().SetLocalRotation(home_rotation_);
  animator->Play(animationName);
}

}  // namespace fh
