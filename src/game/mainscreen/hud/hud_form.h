// The main screen. It stays open under every other form, drives its parts (see HUDPart), and is what other
// features call to put something in front of the player.
#pragma once

#include <string>
#include <vector>

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class CanvasGroup;
class HUDAttention;
class HUDDailyRewards;
class HUDMainTaskBtn;
class HUDMatchButton;
class HUDOffers;
class HUDPart;
class HUDSpectatorButton;
class HUDTipBanner;
class TaskDoneTip;

class HUDForm : public UGuiForm {
 public:
  // Empty while the screen is closed.
  static Ref<HUDForm> Instance();
  // Open, and not hidden by the tutorial or a show.
  static bool IsShown();

  void Describe(Fields& fields) override;
  void OnInit() override;
  void OnOpen(const UserData& userData) override;
  // The buttons along the edges fade away while a sheet shows the venue above it.
  void OnCover() override;
  void OnReveal() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose() override;

  // Each of these three buttons stays until it is tapped.
  void ShowInvestorButton();
  void ShowBusButton();
  void ShowFastExerciseBtn();
  void OnClickInvestorButton();
  // The spectators are waiting for taps, or no longer.
  void ShowSpectatorBtn(bool shown);
  // The timed match has entered another state.
  void SetMatchButton();

  void ShowTableturn();
  // After a spin: the wheel's button goes in a while if that was the day's last.
  void CloseTurnTable();
  // After the membership's diamonds were claimed.
  void BuyDingyueGet();
  // After a grant: the bundle's button, the starter pack's and Santa's.
  void CloseOnePlusActive();
  void InitChuangYe();
  void HideSantaClausBtn();

  // Claims the main task, flying from `position`, or else leads the player to it.
  void TaskRewardGet(Vec3 position, int multiple);
  void UpdateMainTaskFinger();
  void HideFingers();
  bool TaskFingerActive() const;
  // The hand over the double-income button.
  void CloseAdNotification();
  bool GetDoubleAdFingerActive() const;

  void ShowTip(const std::string& content);
  void ShowTaskDoneTip();

  // The spinner that buttons copy while they wait for a video.
  const Object& GetBtnLoaing() const { return *m_BtnLoading; }

 private:
  void OnClickBusButton();
  void OnClickFastExerciseBtn();
  void FadeEdges(float alpha);
  void RefreshParts();
  void CheckButtonsShinning();

  Ref<Object> m_InvestorBtn;
  Ref<Object> m_BusBtn;
  Ref<Object> m_FastExerciseBtn;
  Ref<Object> m_BtnLoading;
  Ref<HUDMatchButton> m_MatchBtn;
  Ref<HUDMainTaskBtn> mainTaskBtn;
  Ref<HUDSpectatorButton> spectatorBtn;
  Ref<HUDTipBanner> m_TipCanvasGroup;
  Ref<TaskDoneTip> m_TaskAchievedTip;
  Ref<HUDAttention> attention;
  Ref<HUDDailyRewards> dailyRewards;
  Ref<HUDOffers> offers;
  std::vector<Ref<CanvasGroup>> edgeColumns;

  std::vector<Ref<HUDPart>> parts_;
  float _time = 0;  // since the last refresh
};

}  // namespace fh
