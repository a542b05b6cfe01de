// Plays a cup match as a nine-second show. It cannot be closed until the player has seen the result, and
// closes itself when no match is due.
#pragma once

#include "engine/tweens/tween.h"
#include "game/goals/teams/abilities.h"
#include "game/goals/teams/forms/team_form_base.h"

namespace fh {

class Animator;
class CanvasGroup;
class Image;
class Slider;
class SportAbilityComponent;
class Text;
struct CupMatch;

// One team's card: it slides in, shows its abilities, and adds them up.
class SportMatchSide : public Component {
 public:
  struct LineUp {
    Sprite logo;
    Abilities abilities;
    std::string focusKey1;
    std::string focusKey2;
    int fullBar;
  };

  void Describe(Fields& fields) override;
  void OnDisable() override { show_.Kill(); }

  void Play(const LineUp& line_up);

 private:
  Tween PopAbility(int index);

  float startX = 0;
  Ref<Image> logo;
  Ref<Text> focus1;
  Ref<Text> focus2;
  std::vector<Ref<CanvasGroup>> details;  // unseen until the card is in its place
  Ref<SportAbilityComponent> chart;
  std::array<Ref<Text>, kAbilityCount> abilityTexts;
  std::array<Ref<Object>, kAbilityCount> effects;
  Ref<Text> totalText;
  Ref<Slider> slider;

  Tween show_;
};

class SportMatchVsForm : public TeamFormBase {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;
  void CloseForm(bool showAudio) override;

 private:
  void Play(const CupMatch& match);
  void OnFinished(const CupMatch& match);
  void OnClickContinue();

  Ref<Text> titleText;
  Ref<Animator> uiAnimator;
  Ref<CanvasGroup> teamsRen;
  Ref<SportMatchSide> selfSide;
  Ref<SportMatchSide> enemySide;
  Ref<Object> result;
  Ref<Object> vectory;
  Ref<Object> defeat;
  Ref<Text> scoreText;
  Ref<Object> closeBtn;

  bool has_result_ = false;
};

}  // namespace fh
