/*
 * The form gathers its parts once and then drives them in phases: opening, reveal, a refresh each
 * second and an attention check every two. While open it is also the instance through which other
 * features reach the screen, and many of its public methods just hand the call to the part
 * concerned. The instance is set before any part runs and the attention timer stops on closing,
 * because parts use the instance without checking it.
 */
#include "game/mainscreen/hud/hud_form.h"

#include "engine/core/run_state.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/goals/maintasks/hud_main_task_btn.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/goals/maintasks/task_done_tip.h"
#include "game/goals/match/hud_match_button.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/mainscreen/hud/hud_attention.h"
#include "game/mainscreen/hud/hud_daily_rewards.h"
#include "game/mainscreen/hud/hud_menu.h"
#include "game/mainscreen/hud/hud_offers.h"
#include "game/mainscreen/hud/hud_spectator_button.h"
#include "game/mainscreen/hud/hud_tip_banner.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {
namespace {

constexpr float kRefreshSeconds = 1;
constexpr float kEdgeFadeSeconds = 0.2f;
constexpr double kAttentionSeconds = 2;
constexpr char kAttentionTimer[] = "CheckButtonsShinning";

RunState<Ref<HUDForm>> instance;

// Every call reports the placement, even if the button is already showing.
void Offer(Object& button, const std::string& placement) {
  button.SetActive(true);
  AdsMgr::Instance()->ReportPlacementOffered(placement);
}

void TakeOffer(Object& button, UIFormId form) {
  // If a form is still loading, the tap is refused and the button stays, so the offer isn't lost.
  if (HUDMenu::Open(form)) button.SetActive(false);
}

}  // namespace

Ref<HUDForm> HUDForm::Instance() { return *instance; }

// Tests for an instance first, so it may be asked while the screen is closed.
bool HUDForm::IsShown() { return *instance && (*instance)->Visible(); }

void HUDForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(m_InvestorBtn);
  FIELD(m_BusBtn);
  FIELD(m_FastExerciseBtn);
  FIELD(m_BtnLoading);
  FIELD(m_MatchBtn);
  FIELD(mainTaskBtn);
  FIELD(spectatorBtn);
  FIELD(m_TipCanvasGroup);
  FIELD(m_TaskAchievedTip);
  FIELD(attention);
  FIELD(dailyRewards);
  FIELD(offers);
  FIELD(edgeColumns);
  HANDLER(OnClickInvestorButton);
  HANDLER(OnClickBusButton);
  HANDLER(OnClickFastExerciseBtn);
}

void HUDForm::OnInit() {
  UGuiForm::OnInit();
  // Parts created after this point are not driven, since nothing else adds to the list.
  for (HUDPart* part : GetObject().GetAllInChildren<HUDPart>()) parts_.push_back(part);
}

void HUDForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  *instance = this;
  FadeEdges(1);
  // These offers don't survive a reopening: each waits for its Show method to be called again.
  for (const auto& button : {m_InvestorBtn, m_BusBtn, m_FastExerciseBtn}) button->SetActive(false);
  for (const auto& part : parts_) part->OnScreenOpen();
  // Comes after every part's OnScreenOpen, so a reveal can rely on what the opening set up in any
  // part.
  RefreshParts();
  // RefreshParts has just made a check, so the timer waits a full interval before its first.
  RepeatTimer(kAttentionTimer, kAttentionSeconds, kAttentionSeconds, [this] { CheckButtonsShinning(); });
}

void HUDForm::OnCover() {
  UGuiForm::OnCover();
  FadeEdges(0);
}

void HUDForm::OnReveal() {
  UGuiForm::OnReveal();
  FadeEdges(1);
  RefreshParts();
}

void HUDForm::FadeEdges(float alpha) {
  for (const Ref<CanvasGroup>& column : edgeColumns) {
    // Ends a fade still under way; otherwise a quick cover and reveal would leave two tweens
    // pulling the same column towards 0 and 1.
    Tween::KillAll(*column);
    Tween::Fade(*column, alpha, kEdgeFadeSeconds);
  }
}

void HUDForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  _time += elapseSeconds;
  if (_time < kRefreshSeconds) return;
  // The excess is dropped, not carried over: with frames of 0.3 seconds the refresh comes at 1.2
  // and counting restarts from 0. A single long frame therefore causes one refresh, not several.
  _time = 0;
  for (const auto& part : parts_) part->RefreshEverySecond();
}

void HUDForm::OnClose() {
  *instance = nullptr;
  CancelTimer(kAttentionTimer);
  UGuiForm::OnClose();
}

void HUDForm::RefreshParts() {
  for (const auto& part : parts_) part->OnScreenReveal();
  CheckButtonsShinning();
  // Fills the clock so that the next OnUpdate refreshes at once instead of a second later.
  _time = kRefreshSeconds;
}

void HUDForm::CheckButtonsShinning() {
  // The timer keeps running while the screen is hidden, and its checks take effect again once the
  // object is active.
  if (!GetObject().IsActive()) return;
  for (const auto& part : parts_) part->CheckAttention();
}

void HUDForm::ShowInvestorButton() { Offer(*m_InvestorBtn, "Investor"); }
void HUDForm::ShowBusButton() { Offer(*m_BusBtn, "custom"); }
void HUDForm::ShowFastExerciseBtn() { Offer(*m_FastExerciseBtn, "speed"); }

void HUDForm::OnClickInvestorButton() { TakeOffer(*m_InvestorBtn, UIFormId::InvestorPanel); }
void HUDForm::OnClickBusButton() { TakeOffer(*m_BusBtn, UIFormId::BusPanel); }
void HUDForm::OnClickFastExerciseBtn() { TakeOffer(*m_FastExerciseBtn, UIFormId::FastExercisePanel); }

void HUDForm::TaskRewardGet(Vec3 position, int multiple) {
  // Claim reports whether a reward was taken; only if not does the button lead to the task. The
  // click sounds either way.
  if (!MainTaskMgr::Instance()->Claim(position, multiple)) MainTaskMgr::Instance()->GetAction();
  PlaySound(SoundId::Click);
}

void HUDForm::SetMatchButton() { m_MatchBtn->OnMatchStateChange(); }

void HUDForm::ShowSpectatorBtn(bool shown) { spectatorBtn->Show(shown); }
void HUDForm::ShowTableturn() { dailyRewards->ShowTableturn(); }
void HUDForm::CloseTurnTable() { dailyRewards->CloseTurnTable(); }
void HUDForm::BuyDingyueGet() { dailyRewards->BuyDingyueGet(); }
void HUDForm::CloseOnePlusActive() { offers->CloseOnePlusActive(); }
// Runs the same update as the refresh each second, so the starter pack's button follows a grant
// without waiting for it.
void HUDForm::InitChuangYe() { offers->UpdateChuangYeTime(); }
void HUDForm::HideSantaClausBtn() { offers->HideSantaClausBtn(); }
void HUDForm::UpdateMainTaskFinger() { mainTaskBtn->UpdateMainTaskFinger(); }
void HUDForm::HideFingers() { mainTaskBtn->HideTaskFinger(); }
bool HUDForm::TaskFingerActive() const { return mainTaskBtn->TaskFingerActive(); }
void HUDForm::CloseAdNotification() { attention->CloseAdNotification(); }
bool HUDForm::GetDoubleAdFingerActive() const { return attention->GetDoubleAdFingerActive(); }
void HUDForm::ShowTip(const std::string& content) { m_TipCanvasGroup->Show(content); }
void HUDForm::ShowTaskDoneTip() { m_TaskAchievedTip->Show(); }

}  // namespace fh
