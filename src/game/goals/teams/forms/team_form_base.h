// What the forms of teams and cups share.
#pragma once

#include <string>

#include "engine/ui/sprite.h"
#include "game/presentation/forms/ugui_form.h"

namespace fh {

struct SportTeamSetting;

// Trainings end, and days turn, while a form is open, so it shows the saved state anew every second.
class TeamFormBase : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;

  // Also at the end of OnOpen.
  virtual void RefreshPage() {}

 private:
  void OnClickCloseBtn() { CloseForm(true); }
};

// The sibling at this place beside a list's template, which is the first; a new copy if there is none yet.
Object& ListItemAt(Object& item_template, int index);

namespace TeamLooks {

std::string Name(const SportTeamSetting& team);
// The name of the cup that it plays at its rank.
std::string LevelTitle(const SportTeamSetting& team);
const Sprite& RankIcon(const SportTeamSetting& team);
const Sprite& CupIcon(const SportTeamSetting& team);
const Sprite& Logo(const SportTeamSetting& team);
// `position` is in the team's own list.
const Sprite& LogoAt(const SportTeamSetting& team, int position);
// Of a slot in the cup that this team plays.
const Sprite& SlotLogo(const SportTeamSetting& team, int slot);

}  // namespace TeamLooks
}  // namespace fh
