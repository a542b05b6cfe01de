/*
 * Shows the stage of the day's cup on the main screen and opens the form that fits it. Each second
 * the button takes the stage that the schedule found at its last refresh, and sets its visibility,
 * notice and text from it. A tap goes through the menu's own check before OpenCup chooses between
 * bracket and result.
 */
#include "game/goals/teams/sport_match_hud_button.h"

#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/goals/teams/sport_team_match_mgr_component.h"
#include "game/goals/teams/team_roster.h"
#include "game/mainscreen/hud/hud_menu.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {

void SportMatchHUDButton::OpenCup() {
  const bool is_over = GameEntry::SportTeamMatchMgr().MatchStage() == SportTeamMatchStage::MatchFinished;
  OpenUIForm(is_over ? UIFormId::SportMatchResult : UIFormId::SportMatch);
}

void SportMatchHUDButton::Describe(Fields& fields) {
  FIELD(noticeImage);
  FIELD(matchTime);
  HANDLER(OnClickSportMatchBtn);
}

void SportMatchHUDButton::RefreshEverySecond() {
  using enum SportTeamMatchStage;
  const SportTeamMatchMgrComponent& schedule = GameEntry::SportTeamMatchMgr();
  const SportTeamMatchStage stage = schedule.MatchStage();
  // A finished cup keeps the button until IsClickedResult is set, and StartCup clears that mark
  // for the next one.
  GetObject().SetActive(stage != Close && !(stage == MatchFinished && TeamRoster::Saved().IsClickedResult));
  noticeImage->SetActive(stage == Match);
  // FinalRank also covers Close, where the button is hidden anyway.
  matchTime->SetText(
      stage == CD ? TimeUtility::ToString(schedule.SecondsUntilMatch())
                  : GameEntry::LocalizationMgr().GetString(stage == Match ? "CanMatchInfo" : "FinalRank"));
}

void SportMatchHUDButton::OnClickSportMatchBtn() {
  if (HUDMenu::AcceptTap()) OpenCup();
}

}  // namespace fh
