/*
 * Shows one of three parts by the match manager's state and rewrites the countdown of the stage
 * that is running. It stores nothing about the match and asks the manager each time, so it has to
 * be told when the state changes. What a click opens depends on the stage as well.
 */
#include "game/goals/match/hud_match_button.h"

#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/goals/match/match_mgr_component.h"
#include "game/mainscreen/hud/hud_menu.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {

void HUDMatchButton::Describe(Fields& fields) {
  FIELD(entryPart);
  FIELD(runningPart);
  FIELD(rewardPart);
  FIELD(entryTime);
  FIELD(runningTime);
  HANDLER(OnClick);
}

void HUDMatchButton::OnMatchStateChange() {
  const MatchState state = GameEntry::MatchMgr().State();
  GetObject().SetActive(state != MatchState::Interval);
  entryPart->SetActive(state == MatchState::Show);
  runningPart->SetActive(state == MatchState::Matching);
  rewardPart->SetActive(state == MatchState::Reward);
  // Fills the countdown at once, so that no text from an earlier match stays until the next
  // second.
  RefreshEverySecond();
}

void HUDMatchButton::RefreshEverySecond() {
  const MatchMgrComponent& match = GameEntry::MatchMgr();
  if (match.State() == MatchState::Show)
    entryTime->SetText(TimeUtility::ToString(match.GetLeftShowSeconds()));
  if (match.State() == MatchState::Matching)
    runningTime->SetText(TimeUtility::ToString(match.GetLeftMatchingSeconds()));
}

void HUDMatchButton::OnClick() {
  if (!HUDMenu::AcceptTap()) return;
  MatchMgrComponent& match = GameEntry::MatchMgr();
  if (match.State() == MatchState::Show) {
    // With this id the manager can tell that the form is open or loading, and holds the entry
    // window open meanwhile.
    match.matchFormSerialId = OpenUIForm(UIFormId::Match);
  } else if (match.State() == MatchState::Matching) {
    const std::string left = TimeUtility::ToString(match.GetLeftMatchingSeconds());
    OpenUIForm(UIFormId::Tip,
               TipFormData::Create(GameEntry::LocalizationMgr().GetString("CompetitionToast", left)));
  } else {
    // Should the state be Interval by now, the form closes itself on opening.
    OpenUIForm(UIFormId::MatchReward);
  }
}

}  // namespace fh
