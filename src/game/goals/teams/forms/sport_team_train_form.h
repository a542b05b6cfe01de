// Starts a training of the ability that the player picks. Its start data is the team's sport type, an int;
// without such a team it closes itself.
#pragma once

#include "game/goals/teams/abilities.h"
#include "game/goals/teams/forms/team_form_base.h"

namespace fh {

class Image;
class SportAbilityComponent;
class Text;

class SportTeamTrainForm : public TeamFormBase {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void RefreshPage() override;

 private:
  struct AbilityRow {
    Ref<Text> value;
    Ref<Object> freeButton;
    Ref<Object> videoButton;
  };

  void OnClickTrainBtn(TeamAbility ability);

  Ref<Text> teamName;
  Ref<Text> teamDesc;
  Ref<Text> trainCount;
  Ref<Image> teamLogo;
  Ref<SportAbilityComponent> sportAbility;
  std::array<AbilityRow, kAbilityCount> rows_;
  std::vector<Ref<Image>> adImages;
  Sprite watched;
  Sprite toWatch;

  int _sportType = 0;
};

}  // namespace fh
