// The three panels of an upgrade form's first tab, where gold is spent: level, places and time. They only
// show.
#pragma once

#include "engine/objects/component.h"
#include "engine/tweens/tween.h"

namespace fh {

class ParticleSystem;
class Slider;
class SportUpgrades;
class Text;
class UButtonText;
class UCircleText;
class UConsecutiveButtonText;
class UListShow;

// The level, the way to the next stage and what that brings. At the level limit the rebirth tip stands in the
// button's place.
class SportLevelPanel final : public Component {
 public:
  void Refresh(const SportUpgrades& upgrades, bool takes_purchases);
  // For a level that has just been bought.
  void Celebrate(bool is_new_stage);

  void Describe(Fields& fields) override;

 private:
  Ref<Slider> m_LvSlider;
  Ref<Text> m_LvText;
  Ref<Text> m_DescriptionText;
  Ref<Text> m_NextLvStageText;
  Ref<Text> m_NextStageEffectText;
  Ref<UConsecutiveButtonText> m_UpgradeBtn;
  Ref<Object> m_NormalLv;
  Ref<Object> m_TipLv;
  Ref<ParticleSystem> m_LvPs;
  Ref<ParticleSystem> stageConfetti;

  Tween punch_;
};

class SportPlacesPanel final : public Component {
 public:
  void Refresh(const SportUpgrades& upgrades);

  void Describe(Fields& fields) override;

 private:
  Ref<UListShow> m_ListShow;
  Ref<Object> m_NumConditionObj;
  Ref<Text> m_NumConditionText;
  Ref<Object> m_GuestsLimitNote;  // shown while fewer guests arrive than the places could serve
  Ref<Text> m_GuestsLimitText;
  Ref<UButtonText> m_UpgradeNumBtn;
};

class SportTimePanel final : public Component {
 public:
  void Refresh(const SportUpgrades& upgrades);

  void Describe(Fields& fields) override;

 private:
  Ref<UCircleText> m_SportTimeCircle;
  // The pause between two games, which only group sports have.
  Ref<UCircleText> m_WaitCircle;
  Ref<UConsecutiveButtonText> m_UpgradeTimeBtn;
};

}  // namespace fh
