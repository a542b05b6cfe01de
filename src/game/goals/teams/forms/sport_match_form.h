// The bracket of the day's cup and the way into its next match. It takes the top bar's room while it is open,
// and closes itself when there is no cup.
#pragma once

#include "game/goals/teams/cup.h"
#include "game/goals/teams/forms/team_form_base.h"

namespace fh {

class Button;
class Image;
class Text;

class SportMatchForm : public TeamFormBase {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;
  void RefreshPage() override;

  // After a match: the ceremony, if that was the final.
  void ShowResults();

 private:
  void ShowBracket(const SportTeamSetting& team);
  void OnClickMatchBtn();
  void OnClickRankContinueBtn();
  void OnClickDuanweiContinueBtn();

  static constexpr std::size_t kPairingCount = std::size(Cup::kPairings);

  Ref<Text> titleText;
  Ref<Text> timeText;
  Ref<Button> vsBtn;
  Ref<Object> cupOver;

  // By seat.
  std::array<Ref<Image>, Cup::kSeatCount> teamLogos;
  std::array<Ref<Image>, Cup::kSeatCount> teamBgs;
  // By pairing: the ways out of its two seats, and on from where they meet.
  std::array<Ref<Image>, 2 * kPairingCount> lines;
  std::array<Ref<Image>, kPairingCount> lineMids;
  Color selfColor;
  Color normalColor;
  Color lineNormalColor;
  Color lineWinColor;
  Sprite wenhao;  // for an undecided seat

  // The final's result: won, and lost.
  Ref<Object> rankObj;
  Ref<Object> rank1;
  Ref<Object> rank2;
  Ref<Text> matchRankName1;
  Ref<Text> matchRankName2;
  // The rank that a won final has led to.
  Ref<Object> duanweiObj;
  Ref<Text> duanweiName;
  std::vector<Ref<Object>> jiangpais;  // a medal for each rank
  std::vector<Ref<Object>> stars;
};

// How the day's cup ended. Opening it marks that as seen.
class SportMatchResultForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;

 private:
  void OnClickContinueBtn() { CloseForm(true); }

  Ref<Text> matchTitle;
  Ref<Object> guanjun;  // the champion
  Ref<Object> sliver;
  Ref<Object> loseText;
};

}  // namespace fh
