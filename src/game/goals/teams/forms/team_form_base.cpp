/*
 * Gives the forms of teams and cups a shared life cycle and looks up their names and sprites.
 * OnOpen starts a timer that calls RefreshPage every second, and OnClose cancels it by the same
 * name before the base form closes. The look-ups join the team's saved numbers with its table row.
 * Those numbers count from 1 and the sprite lists from 0, and a number outside a list throws.
 */
#include "game/goals/teams/forms/team_form_base.h"

#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/goals/teams/cup.h"
#include "game/goals/teams/team_roster.h"
#include "game/presentation/widgets/ui_sprites.h"

namespace fh {
namespace {

constexpr char kRefreshTimer[] = "RefreshPage";
constexpr double kRefreshSeconds = 1;

}  // namespace

void TeamFormBase::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  HANDLER(OnClickCloseBtn);
}

void TeamFormBase::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  RepeatTimer(kRefreshTimer, kRefreshSeconds, kRefreshSeconds, [this] { RefreshPage(); });
  RefreshPage();
}

void TeamFormBase::OnClose() {
  CancelTimer(kRefreshTimer);
  UGuiForm::OnClose();
}

// Clones until the place exists, so asking for place 4 in a list of 2 children makes 3 copies.
// Copies stay for later refreshes, so a caller with fewer items has spare ones to deal with.
Object& ListItemAt(Object& item_template, int index) {
  Object& list = *item_template.Parent();
  while (list.ChildCount() <= index) item_template.Clone(&list);
  return list.Child(index);
}

namespace TeamLooks {

using TeamRoster::InfoOf;

std::string Name(const SportTeamSetting& team) {
  return GameEntry::LocalizationMgr().GetString(InfoOf(team).TeamName);
}

std::string LevelTitle(const SportTeamSetting& team) {
  return GameEntry::LocalizationMgr().GetString(fmt::format("RaceLevelTitle{}", TeamRoster::LeagueOf(team)));
}

const Sprite& RankIcon(const SportTeamSetting& team) {
  return UISprites::Instance()->SportTeamRankIcons.at(team.TeamRank - 1);
}

const Sprite& CupIcon(const SportTeamSetting& team) {
  return UISprites::Instance()->SportMathTypeIcons.at(InfoOf(team).Index - 1);
}

const Sprite& Logo(const SportTeamSetting& team) { return LogoAt(team, team.TeamLogo); }

const Sprite& LogoAt(const SportTeamSetting& team, int position) {
  return UISprites::Instance()->SportTeamLogos.at(InfoOf(team).TeamLogo.at(position) - 1);
}

// Slots other than the own one count the rivals from 1: slot 3 reads the third saved logo
// position. Needs a cup that has been drawn, since value() throws without one.
const Sprite& SlotLogo(const SportTeamSetting& team, int slot) {
  if (slot == Cup::kOwnSlot) return Logo(team);
  return LogoAt(team, TeamRoster::Saved().MatchTeamLogogs.value().at(slot - 1));
}

}  // namespace TeamLooks
}  // namespace fh
