/*
 * Turns the target number of a task into an action: it opens a form, moves the camera or closes
 * what lies over the HUD. GoTo does the work, and CheckGotBtn says beforehand whether a target
 * that needs a team can be used. GoTo does not ask CheckGotBtn itself, so its caller has to. Both
 * cast the number to Target; one without an enumerator passes the check and then leads nowhere.
 */
#include "game/mainscreen/sevendays/go_targets.h"

#include <algorithm>

#include "framework/forms/ui_component.h"
#include "framework/forms/ui_group.h"
#include "game/foundation/registry/game_entry.h"
#include "game/goals/teams/sport_match_hud_button.h"
#include "game/goals/teams/sport_team_match_mgr_component.h"
#include "game/goals/teams/team_roster.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/administration/shortcuts.h"
#include "game/venue/gates/gate_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"
#include "game/venue/vending/vending.h"

namespace fh::SevenDays {
namespace {

// The numbers are those of the task rows, so the order is fixed: counting from 1, Gates is 7 and
// Cup is 17. A new target goes at the end.
enum class Target {
  Arrow = 1,
  Build,
  Vending,
  Marketing,
  Basketball,
  Rebirth,
  Gates,
  BasketballTeam,
  BasketballTraining,
  FootballTeam,
  Lockers,
  Baseball,
  Swimming,
  Boxing,
  Football,
  MainScreen,
  Cup,
};

bool HasTeam(SportEnum sport) { return TeamRoster::Find(SportNumber(sport)) != nullptr; }

// Prefers the first opened machine that holds gold and falls back on the first of all; with none
// opened the camera stays where it is.
void LookAtVending() {
  const std::vector<Ref<Vending>>& machines = Vending::OpenedVendings();
  if (machines.empty()) return;
  const auto full = std::ranges::find_if(machines, [](Ref<Vending> machine) { return machine->HasGold(); });
  CameraActionMgr::Instance()->FocusCameraOnTarget(
      (full != machines.end() ? *full : machines[0])->Position());
}

void UncoverMainScreen() {
  for (const Ref<UIForm>& form : GameEntry::UI().GetUIGroup("Gaming")->GetAllUIForms()) {
    // LogicAs gives null for a form that is not the HUD, and that is the one to close. Empty
    // entries are skipped.
    if (form && form->LogicAs<HUDForm>() == nullptr) form->LogicAs<UGuiForm>()->CloseForm(false);
  }
}

// With the clock set back before the first hire there is no cup to show.
void OpenCupOrTeams() {
  if (GameEntry::SportTeamMatchMgr().MatchStage() == SportTeamMatchStage::Close) {
    OpenUIForm(UIFormId::SportTeam);
  } else {
    SportMatchHUDButton::OpenCup();
  }
}

}  // namespace

bool CheckGotBtn(int target) {
  switch (static_cast<Target>(target)) {
    case Target::BasketballTeam:
    case Target::BasketballTraining: return HasTeam(SportEnum::Basketball);
    case Target::FootballTeam: return HasTeam(SportEnum::Football);
    // Any one team will do here, whatever its sport.
    case Target::Cup: return !TeamRoster::Saved().Teams.empty();
    // Negative targets end up here too, so a task with nowhere to go is not held back by a team.
    default: return true;
  }
}

void GoTo(int target) {
  using namespace Shortcuts;
  switch (static_cast<Target>(target)) {
    case Target::Arrow: UpgradeOrBuild(SportEnum::Arrow); break;
    case Target::Basketball: UpgradeOrBuild(SportEnum::Basketball); break;
    case Target::Baseball: UpgradeOrBuild(SportEnum::Baseball); break;
    case Target::Swimming: UpgradeOrBuild(SportEnum::Swimming); break;
    case Target::Boxing: UpgradeOrBuild(SportEnum::Boxing); break;
    case Target::Football: UpgradeOrBuild(SportEnum::Football); break;
    case Target::Build: OpenOffice(AdministrationFormType::Build); break;
    case Target::Marketing: OpenOffice(AdministrationFormType::Marketing); break;
    case Target::Vending: LookAtVending(); break;
    case Target::Rebirth: OpenUIForm(UIFormId::RebronPanel); break;
    case Target::Gates: GameEntry::GateMgr().ShowForm(); break;
    case Target::Lockers: GameEntry::LockerMgr().ShowForm(); break;
    case Target::BasketballTeam:
    case Target::BasketballTraining:
    case Target::FootballTeam: OpenUIForm(UIFormId::SportTeam); break;
    case Target::MainScreen: UncoverMainScreen(); break;
    case Target::Cup: OpenCupOrTeams(); break;
  }
}

}  // namespace fh::SevenDays
