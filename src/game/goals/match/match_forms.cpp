/*
 * Runs the two dialogs in front of the match manager. The entry form takes one offer at opening
 * and hands that same offer to Enter, so the player pays the fee that was shown, however the
 * profit moves meanwhile. The reward form likewise fixes rank and reward at opening, and its
 * buttons end in Collect, which closes the form and then has the manager pay.
 */
#include "game/goals/match/match_forms.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/content_row.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/presentation/camera/modal_count.h"

namespace fh {
namespace {

constexpr char kPlacement[] = "match";

bool AreAdsRemoved() { return GameEntry::SettingMgr().ADSetting.IsRemovedAD; }

// Feeds both the labels and the payment, so that the multiple shown is the one paid.
float VideoMultiple() { return GameEntry::DataTableMgr().DrContent().Campaign; }

}  // namespace

void MatchForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(profitText);
  FIELD(rewardText);
  FIELD(rewardLabel);
  FIELD(feeText);
  FIELD(okButton);
  HANDLER(OnClickOKBtn);
  HANDLER(OnClickCloseBtn);
}

void MatchForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  AdsMgr::Instance()->ReportPlacementOpened(kPlacement);
  // Counted before the stage is checked, so that the -1 in OnClose also balances an opening that
  // ends at once.
  CountModalForm(1);
  if (GameEntry::MatchMgr().State() != MatchState::Show) return CloseForm(false);
  // This also records the profit from which the match's growth is measured, so the starting point
  // is the latest opening of the form, not the payment of the fee.
  offer_ = GameEntry::MatchMgr().MakeOffer();
  const MatchMgrComponent& match = GameEntry::MatchMgr();
  const LocalizationMgrComponent& texts = GameEntry::LocalizationMgr();
  profitText->SetText(texts.GetString("PreMinute", ToUString(offer_.minuteProfit)));
  rewardLabel->SetText(texts.GetString("MatchPrize", match.GetRankText(offer_.rewardRank)));
  rewardText->SetText(ToUString(offer_.reward));
  feeText->SetText(ToUString(offer_.fee));
}

void MatchForm::OnClose() {
  CountModalForm(-1);
  UGuiForm::OnClose();
}

void MatchForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // Checked at every update, since the gold may change while the form is open.
  okButton->SetInteractable(offer_.fee <= GameEntry::SettingMgr().Common.GetGoldCoin());
}

void MatchForm::OnClickOKBtn() {
  PlaySound(SoundId::Click);
  MatchMgrComponent& match = GameEntry::MatchMgr();
  // If the entry stage has passed, Enter is skipped and the form closes without a charge. It stays
  // open only when the fee could not be taken.
  if (match.State() != MatchState::Show || match.Enter(offer_)) CloseForm(false);
}

void MatchRewardForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(rankText);
  FIELD(lastRankText);
  FIELD(lastRankRow);
  FIELD(rewardText);
  FIELD(multipleTexts);
  FIELD(medals);
  FIELD(cashIcon);
  FIELD(videoDoubleBtn);
  FIELD(freeDoubleBtn);
  HANDLER(OnClickDoubleBtn);
  HANDLER(OnClickClose);
}

void MatchRewardForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  CountModalForm(1);
  const MatchMgrComponent& match = GameEntry::MatchMgr();
  // Calls the base class, because this class's own CloseForm goes through Collect, and there is no
  // reward to collect at this stage.
  if (match.State() != MatchState::Reward) return UGuiForm::CloseForm(false);
  rank_ = match.GetCurrentRank();
  reward_ = match.GetRewardCoin(rank_);

  const MatchSetting& saved = GameEntry::SettingMgr().Match;
  lastRankRow->SetActive(saved.HasFinished);
  lastRankText->SetText(saved.HasFinished ? match.GetRankText(saved.LastRank) : "");
  rankText->SetText(match.GetRankText(rank_));
  rewardText->SetText(ToUString(reward_));
  // The list is counted from 1, so rank 2 lights medals[1]. A rank beyond the list lights none.
  for (int rank = 1; const Ref<Object>& medal : medals) medal->SetActive(rank++ == rank_);
  for (const Ref<Text>& label : multipleTexts)
    label->SetText(GameEntry::LocalizationMgr().GetString("MatchClaimTimes", VideoMultiple()));
  freeDoubleBtn->SetActive(AreAdsRemoved());
  videoDoubleBtn->SetActive(!AreAdsRemoved());
}

void MatchRewardForm::OnClose() {
  CountModalForm(-1);
  UGuiForm::OnClose();
}

void MatchRewardForm::Collect(float multiple, bool showAudio) {
  // Once the form has closed, a second tap or a late video pays nothing more.
  if (!Available()) return;
  // The override would lead straight back into Collect.
  UGuiForm::CloseForm(showAudio);
  GameEntry::MatchMgr().PayReward(rank_, reward_ * multiple, cashIcon->Position());
}

void MatchRewardForm::OnClickDoubleBtn() {
  PlaySound(SoundId::Click);
  if (AreAdsRemoved()) GameEntry::AdMgr().CountForSevenActivity();
  // Owned by this opening of the form, so that a late answer cannot multiply the next match's reward.
  AdsMgr::Instance()->ShowReward(kPlacement, &GetUIForm(), [this] { Collect(VideoMultiple(), false); });
}

}  // namespace fh
