// How teams and cups work. It always opens at the top.
#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "game/goals/teams/forms/team_form_base.h"

namespace fh {

class SportTeamIntroduceForm : public TeamFormBase {
 public:
  void Describe(Fields& fields) override {
    TeamFormBase::Describe(fields);
    FIELD(scrollRect);
  }

  void OnOpen(const UserData& userData) override {
    TeamFormBase::OnOpen(userData);
    scrollRect->SetNormalizedPosition(1);
  }

 private:
  Ref<ScrollView> scrollRect;
};

}  // namespace fh
