/*
 * Prepares a single figure on showing, with its place, animation, look and a random outfit, and
 * keeps it invisible until Play() reveals and starts it. Derived classes change just the number of
 * outfits to draw from.
 */
#include "game/sports/figures/single_sport_animation.h"

#include "engine/core/random.h"
#include "game/sports/figures/sport_animation_human.h"

namespace fh {

Pooled<SingleSportAnimationsEntityLogicData> SingleSportAnimationsEntityLogicData::Create(
    Vec3 position, Quat rotation, std::string animationName, fh::HumanEnum humanEnum) {
  auto data = ReferencePool::Acquire<SingleSportAnimationsEntityLogicData>();
  data->Position = position;
  data->Rotation = rotation;
  data->AnimationName = std::move(animationName);
  data->HumanEnum = humanEnum;
  return data;
}

void SingleSportAnimationEntityLogic::OnInit() {
  _animationHuman = GetObject().GetInChildren<SportAnimationHuman>();
}

void SingleSportAnimationEntityLogic::OnShow(const UserData& userData) {
  const auto* data = userData.As<SingleSportAnimationsEntityLogicData>();
  if (data == nullptr) return;
  SetVisible(false);
  GetObject().SetPosition(data->Position);
  GetObject().SetRotation(data->Rotation);
  _animationHuman->animationName = data->AnimationName;
  // Outfits count from 1 and the upper bound is left out, hence the + 1: with 5 outfits, Int(1, 6)
  // gives 1 to 5.
  _animationHuman->clothType = Random::Int(1, GetClothTypeCount() + 1);
  _humanEnum = data->HumanEnum;
}

void SingleSportAnimationEntityLogic::Play() {
  SetVisible(true);
  _animationHuman->Play(_humanEnum);
}

int SingleSportAnimationEntityLogic::GetClothTypeCount() const {
  return _animationHuman->GetSportHumanTypeCount();
}

int SwimmingAnimationEntityLogic::GetClothTypeCount() const {
  // The first look's list stands for all four, so the other looks need at least as many swimming
  // outfits.
  return static_cast<int>(Materials::Instance()->Kit("swimming").WhiteMan.size());
}

}  // namespace fh
