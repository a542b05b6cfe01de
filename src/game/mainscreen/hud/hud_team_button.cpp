/*
 * Redraws the lock, the icon, the dot and the honor button from the saved teams and the team
 * table. The refresh is also where the saved IsOpen gets set, and a tap then reads that flag to
 * choose between the teams' form and a tip that explains the lock.
 */
#include "game/mainscreen/hud/hud_team_button.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/goals/teams/team_roster.h"
#include "game/goals/teams/team_training.h"
#include "game/mainscreen/hud/hud_menu.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {
namespace {

using TeamRoster::CanHire;
using TeamRoster::HasPlacesFor;
using TeamRoster::Saved;

bool CanTrainForFree(const SportTeamSetting& team) {
  // A team whose next training is free does not count while it is still training.
  return TeamTraining::NextPrice(team) == TeamTraining::Price::Free && !TeamTraining::IsRunning(team);
}

}  // namespace

void HUDTeamButton::Describe(Fields& fields) {
  FIELD(teamLock);
  FIELD(teamIcon);
  FIELD(m_SportTeamTip);
  FIELD(m_honorBtn);
  HANDLER(OnClickSportTeamBtn);
}

bool HUDTeamButton::AreTeamsWithinReach() {
  const DRTeamInformation* first = Table<DRTeamInformation>().GetDataRow(SportNumber(SportEnum::Basketball));
  // Without a table row for basketball, only a hired team counts.
  return !Saved().Teams.empty() || (first != nullptr && HasPlacesFor(*first));
}

void HUDTeamButton::RefreshEverySecond() {
  const auto& offered = Table<DRTeamInformation>();
  const bool has_team = !Saved().Teams.empty();
  // Set before the lock and the icon read it, so both change in this same refresh. It is never
  // cleared here, so it holds even if the condition later fails.
  if (AreTeamsWithinReach()) Saved().IsOpen = true;

  teamLock->SetActive(!Saved().IsOpen);
  teamIcon->SetGrey(!Saved().IsOpen);
  // With no team there is no dot, even if a first one could be hired.
  m_SportTeamTip->SetActive(has_team && (std::ranges::any_of(Saved().Teams, CanTrainForFree) ||
                                         std::ranges::any_of(offered, CanHire)));
  m_honorBtn->SetActive(Saved().IsShowHonor);
}

void HUDTeamButton::OnClickSportTeamBtn() {
  if (Saved().IsOpen) {
    HUDMenu::Open(UIFormId::SportTeam);
  } else {
    HUDMenu::Open(UIFormId::Tip,
                  TipFormData::Create(GameEntry::LocalizationMgr().GetString("UnlockSportTeamInfo")));
  }
}

}  // namespace fh
