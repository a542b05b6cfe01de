/*
 * Shows one shelf for each item on the form, matched by index to the saved teams. Shelves beyond
 * the last team get a null and show the hint instead. Every percentage goes through WholePercent,
 * so the shelves and the two totals at the form's level are cut in the same way.
 */
#include "game/goals/teams/forms/honor_form.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/goals/teams/team_roster.h"

namespace fh {
namespace {

using TeamRoster::Trophy;
using TeamRoster::TrophyBonus;

// Cut, not rounded; the slack keeps a float that falls just short of a whole percent from losing it.
int WholePercent(float fraction) {
  // A product of 28.99999 would be cut to 28; with the slack it gives 29, while 28.9 still gives
  // 28.
  constexpr float kSlack = 0.001f;
  return static_cast<int>(fraction * 100 + kSlack);
}

}  // namespace

void HonorItem::Describe(Fields& fields) {
  FIELD(logo);
  FIELD(teamName);
  FIELD(goldNum);
  FIELD(sliverNum);
  FIELD(desc);
  FIELD(cups);
  FIELD(hint);
  FIELD(noLogo);
}

void HonorItem::Show(const SportTeamSetting* team) {
  const LocalizationMgrComponent& texts = GameEntry::LocalizationMgr();
  logo->SetSprite(team != nullptr ? TeamLooks::Logo(*team) : noLogo);
  teamName->SetText(team != nullptr ? TeamLooks::Name(*team) : texts.GetString("TeamNotHired"));
  for (Object* part : {&*cups, &desc->GetObject()}) part->SetActive(team != nullptr);
  hint->SetActive(team == nullptr);
  // A default setting stands in for a missing team, so the lines below need no null checks; the
  // bonus they write is hidden then.
  const SportTeamSetting shown = team != nullptr ? *team : SportTeamSetting();
  goldNum->SetText(fmt::format("x{}", shown.GoldCup));
  sliverNum->SetText(fmt::format("x{}", shown.SliverCup));
  desc->SetText(fmt::format("{} {}%", texts.GetString("InComeAddition"), WholePercent(TrophyBonus(shown))));
}

void HonorForm::Describe(Fields& fields) {
  TeamFormBase::Describe(fields);
  FIELD(honorItems);
  FIELD(goldText);
  FIELD(sliverText);
}

// The pointers into the saved list are meant for the call alone, since a change to that list could
// move the teams.
void HonorForm::RefreshPage() {
  const std::vector<SportTeamSetting>& teams = TeamRoster::Saved().Teams;
  for (std::size_t i = 0; i < honorItems.size(); ++i)
    honorItems[i]->Show(i < teams.size() ? &teams[i] : nullptr);
  goldText->SetText(fmt::format("+{}%", WholePercent(TrophyBonus(Trophy::Gold))));
  sliverText->SetText(fmt::format("+{}%", WholePercent(TrophyBonus(Trophy::Silver))));
}

}  // namespace fh
