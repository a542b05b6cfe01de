// The cups of each hired team, in the order of their sports, and what they add to the profit.
#pragma once

#include "game/goals/teams/forms/team_form_base.h"

namespace fh {

class Image;
class Text;

class HonorItem : public Component {
 public:
  void Describe(Fields& fields) override;
  // Null shows an empty shelf.
  void Show(const SportTeamSetting* team);

 private:
  Ref<Image> logo;
  Ref<Text> teamName;
  Ref<Text> goldNum;
  Ref<Text> sliverNum;
  Ref<Text> desc;
  // The counts and the bonus show on a team's shelf, the hint on an empty one.
  Ref<Object> cups;
  Ref<Object> hint;
  Sprite noLogo;
};

class HonorForm : public TeamFormBase {
 public:
  void Describe(Fields& fields) override;
  void RefreshPage() override;

 private:
  std::vector<Ref<HonorItem>> honorItems;
  Ref<Text> goldText;
  Ref<Text> sliverText;
};

}  // namespace fh
