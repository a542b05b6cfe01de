/*
 * Draws the day's cup from the saved game and the match schedule. A refresh maps the seats to
 * logos, backgrounds and connecting lines, and sets the match button and countdown from the stage.
 * After a finished match the versus form calls RefreshPage and then ShowResults, which lays the
 * final's result over the bracket if that was the final. Its continue button leads a champion on
 * to the rank panel. A second form tells how the cup ended and records that it was seen.
 */
#include "game/goals/teams/forms/sport_match_form.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/goals/teams/sport_team_match_mgr_component.h"
#include "game/goals/teams/team_roster.h"
#include "game/mainscreen/topbar/always_form.h"
#include "game/presentation/camera/hide_camera.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {

using TeamRoster::Saved;

void SportMatchForm::Describe(Fields& fields) {
  TeamFormBase::Describe(fields);
  FIELD(titleText);
  FIELD(timeText);
  FIELD(vsBtn);
  FIELD(cupOver);
  FIELD(teamLogos);
  FIELD(teamBgs);
  FIELD(lines);
  FIELD(lineMids);
  FIELD(selfColor);
  FIELD(normalColor);
  FIELD(lineNormalColor);
  FIELD(lineWinColor);
  FIELD(wenhao);
  FIELD(rankObj);
  FIELD(rank1);
  FIELD(rank2);
  FIELD(matchRankName1);
  FIELD(matchRankName2);
  FIELD(duanweiObj);
  FIELD(duanweiName);
  FIELD(jiangpais);
  FIELD(stars);
  HANDLER(OnClickMatchBtn);
  HANDLER(OnClickRankContinueBtn);
  HANDLER(OnClickDuanweiContinueBtn);
}

void SportMatchForm::OnOpen(const UserData& userData) {
  TryHideUIForm(AlwaysForm::FormSerialId());
  HideCameraBehind(*this);
  rankObj->SetActive(false);
  duanweiObj->SetActive(false);
  // A team that was hired a moment ago has no cup yet.
  GameEntry::SportTeamMatchMgr().RefreshSchedule();
  TeamFormBase::OnOpen(userData);
}

void SportMatchForm::OnClose() {
  ShowCameraBehind(*this);
  if (!AlwaysForm::FormSerialId()) OpenUIForm(UIFormId::AlwaysPanel);
  TeamFormBase::OnClose();
}

void SportMatchForm::RefreshPage() {
  const SportTeamMatchMgrComponent& schedule = GameEntry::SportTeamMatchMgr();
  const SportTeamSetting* team = schedule.CupTeam();
  if (team == nullptr) return CloseForm(false);
  titleText->SetText(TeamLooks::LevelTitle(*team));
  ShowBracket(*team);

  const SportTeamMatchStage stage = schedule.MatchStage();
  cupOver->SetActive(stage == SportTeamMatchStage::MatchFinished);
  vsBtn->GetObject().SetActive(stage != SportTeamMatchStage::MatchFinished);
  // While the countdown runs the button is visible but dead; it can be pressed only in the Match
  // stage, and is gone once the cup is finished.
  vsBtn->SetInteractable(stage == SportTeamMatchStage::Match);
  timeText->GetObject().SetActive(stage == SportTeamMatchStage::CD);
  timeText->SetText(GameEntry::LocalizationMgr().GetString("NextRace") +
                    TimeUtility::ToString(schedule.SecondsUntilMatch()));
}

void SportMatchForm::ShowBracket(const SportTeamSetting& team) {
  const Cup::Seating seats = Cup::SeatingOf(Saved());
  for (int seat = 0; seat < Cup::kSeatCount; ++seat) {
    teamLogos[seat]->SetSprite(seats[seat] ? TeamLooks::SlotLogo(team, *seats[seat]) : wenhao);
    // An undecided seat is an empty optional, which never equals kOwnSlot, so it gets the normal
    // colour.
    teamBgs[seat]->SetColor(seats[seat] == Cup::kOwnSlot ? selfColor : normalColor);
  }
  for (std::size_t i = 0; i < kPairingCount; ++i) {
    // The two opponents sit side by side, at first_seat and first_seat + 1; the winner moves on to
    // winner_seat, which is empty until the match is decided.
    const auto [first_seat, winner_seat] = Cup::kPairings[i];
    const std::optional<int> winner = seats[winner_seat];
    lineMids[i]->SetColor(winner ? lineWinColor : lineNormalColor);
    for (const int side : {0, 1}) {
      // The test for a winner must come first: two undecided seats are empty optionals, which
      // compare equal, and both lines would light up.
      const bool has_won = winner && seats[first_seat + side] == winner;
      lines[2 * i + side]->SetColor(has_won ? lineWinColor : lineNormalColor);
      teamLogos[first_seat + side]->SetGrey(winner && !has_won);
    }
  }
}

void SportMatchForm::ShowResults() {
  const SportTeamSetting* team = GameEntry::SportTeamMatchMgr().CupTeam();
  const bool is_after_final = team != nullptr && Saved().MatchStage == Cup::kOver;
  rankObj->SetActive(is_after_final);
  if (!is_after_final) return;
  rank1->SetActive(!Saved().IsDefeat);
  rank2->SetActive(Saved().IsDefeat);
  matchRankName1->SetText(TeamLooks::LevelTitle(*team));
  matchRankName2->SetText(TeamLooks::LevelTitle(*team));
  duanweiName->SetText(GameEntry::LocalizationMgr().GetSportMatchRankName(team->TeamRank));
  // Ranks count from 1, so rank 3 shows the third medal alone. The stars below count from 0, so 2
  // stars light the first two.
  for (int rank = 1; const Ref<Object>& medal : jiangpais) medal->SetActive(rank++ == team->TeamRank);
  for (int i = 0; const Ref<Object>& star : stars) star->SetActive(i++ < team->TeamRankStar);
}

void SportMatchForm::OnClickMatchBtn() {
  PlaySound(SoundId::Click);
  OpenUIForm(UIFormId::SportMatchVs);
}

void SportMatchForm::OnClickRankContinueBtn() {
  // ShowResults left the outcome in rank1's own active flag. Only a champion is led on to the rank
  // panel; a lost final ends here.
  const bool is_champion = rank1->IsActiveSelf();
  PlaySound(is_champion ? SoundId::Match_starUp : SoundId::Click);
  rankObj->SetActive(false);
  duanweiObj->SetActive(is_champion);
}

void SportMatchForm::OnClickDuanweiContinueBtn() {
  PlaySound(SoundId::Click);
  duanweiObj->SetActive(false);
}

void SportMatchResultForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(matchTitle);
  FIELD(guanjun);
  FIELD(sliver);
  FIELD(loseText);
  HANDLER(OnClickContinueBtn);
}

void SportMatchResultForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  const SportTeamSetting* team = GameEntry::SportTeamMatchMgr().CupTeam();
  if (team == nullptr) return CloseForm(false);
  matchTitle->SetText(TeamLooks::LevelTitle(*team));
  const bool has_played_final = Saved().MatchStage == Cup::kOver;
  // Exactly one of the three shows: the final was won, it was lost, or it was not played.
  guanjun->SetActive(has_played_final && !Saved().IsDefeat);
  sliver->SetActive(has_played_final && Saved().IsDefeat);
  loseText->SetActive(!has_played_final);
  // Set after the early return above, so a form that closed itself has not marked anything as
  // seen.
  Saved().IsClickedResult = true;
}

}  // namespace fh
