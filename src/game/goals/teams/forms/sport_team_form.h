// The list of teams: a row for each that can be had, under a preview of today's and tomorrow's cup.
#pragma once

#include "game/goals/teams/forms/team_form_base.h"

namespace fh {

class Button;
class Image;
class Slider;
class SportAbilityComponent;
class Text;
class UButtonText;
struct DRTeamInformation;

// One team: on offer, or hired and training.
class SportTeamItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

  void Show(const DRTeamInformation& offer, int position);

 private:
  void ShowOffer(int position);
  void ShowTeam(const SportTeamSetting& team);
  void OnClickUnlockBtn();
  void OnClickTrainBtn();
  void OnClickSpeedUpBtn();
  void OnClickLogoBtn();

  Ref<Text> teamName;

  Ref<Object> unlockObj;  // the hired view
  Ref<Image> teamIcon;
  Ref<Image> teamRankIcon;
  Ref<Text> rankName;
  std::vector<Ref<Image>> rankStars;
  Ref<Text> strengthText;
  Ref<SportAbilityComponent> sportAbility;
  Ref<Slider> trainTime;
  Ref<Text> trainTimeText;
  Ref<Button> trainBtn;
  Ref<Button> speedUpBtn;
  Ref<Text> diamondCost;

  Ref<Object> noUnlockObj;
  Ref<Image> sportIcon;
  Ref<Object> lockIcon;
  Ref<Text> conditionText;
  Ref<UButtonText> unlockBtn;

  const DRTeamInformation* offer_ = nullptr;
};

class SportTeamForm : public TeamFormBase {
 public:
  // For the forms above it, after they have changed a team.
  static void RefreshIfOpen();

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;
  void RefreshPage() override;

 private:
  void ShowCupPreview();
  void OnClickTeamIntroduceBtn();
  void OnClickHonorBtn();

  Ref<Object> teamItem;
  Ref<Object> yugao;   // the preview
  Ref<Object> jiesuo;  // the hint in its place, before the first hire
  Ref<Image> todayRank;
  Ref<Image> todayTeam;
  Ref<Image> tomorrowRank;
  Ref<Image> tomorrowTeam;
};

}  // namespace fh
