/*
 * Fills the reward form from the current task at opening and turns its two buttons into claims of
 * one or two times the reward. Both claim first and close afterwards, because a claim counts only
 * while the form is still available. The tip form just plays its note and closes when that has
 * faded.
 */
#include "game/goals/maintasks/main_task_forms.h"

#include "engine/ui/text.h"
#include "game/foundation/registry/game_entry.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/goals/maintasks/task_done_tip.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/sports/markers/plus_mgr.h"

namespace fh {
namespace {

constexpr char kPlacement[] = "MainTaskDouble";

}  // namespace

void TaskRewardForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(description);
  FIELD(rewardText);
  FIELD(goldIcon);
  FIELD(diamondIcon);
  FIELD(adBtn);
  HANDLER(BtnWatch);
  HANDLER(BtnClose);
}

void TaskRewardForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  const MainTaskMgr& tasks = *MainTaskMgr::Instance();
  description->SetText(tasks.GetDesCur());
  rewardText->SetText(tasks.GetRewardDes());
  goldIcon->SetActive(tasks.PaysGold());
  diamondIcon->SetActive(!tasks.PaysGold());
  adBtn->SetActive(tasks.GetNeedAds());
  GameEntry::PlusMgr().AddAdButtonAnimation(*adBtn);
}

void TaskRewardForm::BtnWatch() {
  // Claim and closing both sit in the callback, so until it runs the form stays open and the
  // single reward can still be taken.
  AdsMgr::Instance()->ShowReward(kPlacement, &GetUIForm(), [this] {
    Claim(2);
    CloseForm(false);
  });
  AdsMgr::Instance()->TAEventPropertie("gt_ad_funnel", {{"ad_pos_click", kPlacement}});
}

void TaskRewardForm::BtnClose() {
  Claim(1);
  CloseForm(true);
}

// Once closed it claims nothing, since the next task may be reached already.
void TaskRewardForm::Claim(int multiple) {
  if (Available()) HUDForm::Instance()->TaskRewardGet(rewardText->GetObject().Position(), multiple);
}

void TaskTipForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(tip);
}

void TaskTipForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  tip->Show([this] { CloseForm(false); });
}

}  // namespace fh
