/*
 * Shows the current main task and follows two signals of the manager: Progressed redraws it at
 * once, while Advanced shrinks the node, redraws it when it has vanished and grows it again. The
 * manager has already moved on when Advanced arrives, so redraws are held back for as long as
 * shrinking_ runs. The hand is handled apart from this, by a countdown that starts when it is put
 * away and ends in a new check of its conditions.
 */
#include "game/goals/maintasks/hud_main_task_btn.h"

#include "engine/time/time.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {
namespace {

// Compared with CurrentTask(), which counts from 0, so the hand is offered for tasks 0 to 4, the
// first five.
constexpr int kLastTaskWithFinger = 4;
constexpr int kArrowLvForFinger = 2;
constexpr float kFingerRestSeconds = 20;
constexpr float kSwapSeconds = 0.5f;
constexpr float kPunchScale = 0.8f;
constexpr float kPunchSeconds = 0.1f;

}  // namespace

void HUDMainTaskBtn::Describe(Fields& fields) {
  FIELD(m_MainTaskNode);
  FIELD(description);
  FIELD(progressBar);
  FIELD(progressText);
  FIELD(rewardText);
  FIELD(goldIcon);
  FIELD(diamondIcon);
  FIELD(claimCall);
  FIELD(reachedLook);
  FIELD(finger);
  HANDLER(BtnTaskPanel);
}

void HUDMainTaskBtn::OnScreenOpen() {
  MainTaskMgr& tasks = *MainTaskMgr::Instance();
  // The form's references end when it closes, and with them these.
  tasks.Progressed.Subscribe(&HUDForm::Instance()->GetUIForm(), [this] { OnProgress(); });
  tasks.Advanced.Subscribe(&HUDForm::Instance()->GetUIForm(), [this] { PlayMainPanelAnimation(); });
  // Comes after the subscriptions, so that a task the saved game already fulfils is announced
  // through OnProgress. The redraw below is still needed, since InitState reports nothing for some
  // kinds of task.
  tasks.InitState();
  UpdateTaskProgressUI();
  UpdateMainTaskFinger();
}

void HUDMainTaskBtn::Update() {
  // A tutorial step halts the countdown, and the seconds left run on after it.
  if (fingerTime <= 0 || GameEntry::GuideMgr().IsGuiding) return;
  fingerTime -= Time::Delta();
  if (fingerTime <= 0) UpdateMainTaskFinger();
}

void HUDMainTaskBtn::UpdateMainTaskFinger() {
  const MainTaskMgr& tasks = *MainTaskMgr::Instance();
  finger->SetActive(!GameEntry::GuideMgr().IsGuiding && !tasks.CompeleAll() &&
                    tasks.CurrentTask() <= kLastTaskWithFinger &&
                    GameEntry::SettingMgr().Arrow.m_Lv >= kArrowLvForFinger &&
                    !HUDForm::Instance()->GetDoubleAdFingerActive());
}

void HUDMainTaskBtn::OnProgress() {
  // During the shrink the manager already holds the next task, and drawing it now would swap the
  // texts in full view.
  if (!shrinking_.IsActive()) UpdateTaskProgressUI();
  if (!MainTaskMgr::Instance()->CanGetCur()) return;
  if (HUDForm::IsShown()) {
    HUDForm::Instance()->ShowTaskDoneTip();
  } else {
    OpenUIForm(UIFormId::TaskTip);
  }
}

void HUDMainTaskBtn::UpdateTaskProgressUI() {
  const MainTaskMgr& tasks = *MainTaskMgr::Instance();
  m_MainTaskNode->SetActive(!tasks.CompeleAll());
  description->SetText(tasks.GetDesCur());
  progressBar->SetValue(tasks.GetProgress());
  progressText->SetText(tasks.GetProgressDes());
  claimCall->SetActive(tasks.CanGetCur());
  reachedLook->SetActive(tasks.CanGetCur());

  goldIcon->SetActive(tasks.PaysGold());
  diamondIcon->SetActive(!tasks.PaysGold());
  rewardText->SetText(tasks.GetRewardDes());
}

void HUDMainTaskBtn::PlayMainPanelAnimation() {
  // A punch or growth still running would work on the same scale as the shrink.
  Tween::KillAll(*m_MainTaskNode);
  shrinking_ = Tween::Scale(*m_MainTaskNode, 0, kSwapSeconds).SetEase(Ease::InBack).OnComplete([this] {
    UpdateTaskProgressUI();
    // Checks only a hand that is on show, so one that was put away keeps its rest.
    if (TaskFingerActive()) UpdateMainTaskFinger();
    Tween::Scale(*m_MainTaskNode, 1, kSwapSeconds).SetEase(Ease::OutBack);
  });
}

void HUDMainTaskBtn::BtnTaskPanel() {
  PlaySound(SoundId::Click);
  if (MainTaskMgr::Instance()->CanGetCur()) {
    OpenUIForm(UIFormId::TaskReward);
    // Left out during a swap, whose tweens need the scale for themselves.
    if (!shrinking_.IsActive())
      Tween::Scale(*m_MainTaskNode, kPunchScale, kPunchSeconds).OnComplete([this] {
        Tween::Scale(*m_MainTaskNode, 1, kPunchSeconds);
      });
  } else {
    MainTaskMgr::Instance()->GetAction();
  }
  HideTaskFinger();
}

void HUDMainTaskBtn::HideTaskFinger() {
  finger->SetActive(false);
  fingerTime = kFingerRestSeconds;
}

}  // namespace fh
