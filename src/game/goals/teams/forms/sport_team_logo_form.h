// Picks a team's logo. One that needs a higher rank can be looked at, but not confirmed. The start data is
// the team's sport type, an int; without such a team the form closes itself.
#pragma once

#include "game/goals/teams/forms/team_form_base.h"

namespace fh {

class Button;
class Image;
class Text;

class SportTeamLogoItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void Show(int index, const Sprite& logo, bool is_locked, bool is_chosen);

 private:
  void OnClickLogoBtn();

  Ref<Image> logoImage;
  Ref<Object> lockImage;
  Ref<Object> choosenImagel;

  int Index = 0;
};

class SportTeamLogoForm : public TeamFormBase {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void RefreshPage() override;

  // A position in the team's list of logos.
  void Choose(int index);

 private:
  void OnClickSureBtn();

  Ref<Object> logoItem;
  Ref<Image> preview;
  Ref<Text> unlockCondition;
  Ref<Button> sureButton;

  int SportType = 0;
  int ChooseIndex = 0;
};

}  // namespace fh
