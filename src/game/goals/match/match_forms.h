// The two forms of the timed match. The venue camera takes no input while either is open, and either closes
// itself when it is opened at the wrong stage of the match.
#pragma once

#include <vector>

#include "game/goals/match/match_mgr_component.h"
#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Button;
class Text;

// Takes the fee.
class MatchForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void OnClickOKBtn();
  void OnClickCloseBtn() { CloseForm(true); }

  Ref<Text> profitText;
  Ref<Text> rewardText;
  Ref<Text> rewardLabel;
  Ref<Text> feeText;
  Ref<Button> okButton;

  MatchOffer offer_;
};

// Shows the rank, and pays its reward once however it is closed: multiplied if a video paid for that.
class MatchRewardForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;
  void CloseForm(bool showAudio) override { Collect(1, showAudio); }

 private:
  void Collect(float multiple, bool showAudio);
  void OnClickDoubleBtn();
  void OnClickClose() { CloseForm(true); }

  Ref<Text> rankText;
  Ref<Text> lastRankText;
  Ref<Object> lastRankRow;  // hidden until a match has been finished
  Ref<Text> rewardText;
  std::vector<Ref<Text>> multipleTexts;
  std::vector<Ref<Object>> medals;  // by rank - 1
  Ref<Object> cashIcon;
  Ref<Object> videoDoubleBtn;
  Ref<Object> freeDoubleBtn;

  int rank_ = 0;
  double reward_ = 0;
};

}  // namespace fh
