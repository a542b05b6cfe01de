/*
 * Runs the common course of a one-reward offer, while the derived form supplies the placement and
 * the reward. Opening clears the granted flag, a press goes through AdsMgr::ShowReward, and its
 * callback grants.
 */
#include "game/mainscreen/ads/video_offer_form.h"

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/mainscreen/ads/remove_ad_form.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/presentation/camera/modal_count.h"

namespace fh {
namespace {

bool AreAdsRemoved() { return GameEntry::SettingMgr().ADSetting.IsRemovedAD; }

}  // namespace

void VideoOfferForm::DescribeOffer(Fields& fields, std::string_view video_button,
                                   std::string_view free_button, std::string_view panel) {
  UGuiForm::Describe(fields);
  fields.Add(video_button, m_Btn);
  fields.Add(free_button, m_Btn2);
  fields.Add(panel, _adPanel);
  HANDLER(OnClickGet);
  HANDLER(OnClickCancel);
}

void VideoOfferForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  is_granted_ = false;
  RefreshButtons();
  // Raised here and lowered in OnClose, so the two must stay paired or the count of modal forms
  // would drift.
  CountModalForm(1);
}

void VideoOfferForm::OnReveal() {
  UGuiForm::OnReveal();
  // Ads may have been removed in a form on top of this one, so the buttons are chosen again when
  // it is uncovered.
  RefreshButtons();
}

void VideoOfferForm::OnClose() {
  CountModalForm(-1);
  UGuiForm::OnClose();
}

void VideoOfferForm::RefreshButtons() {
  m_Btn->SetActive(!AreAdsRemoved());
  m_Btn2->SetActive(AreAdsRemoved());
}

void VideoOfferForm::NameReward(const std::string& name) { _adPanel->SetTipKeyText(name); }

void VideoOfferForm::OnClickGet() {
  if (is_granted_) return;
  PlaySound(SoundId::Click);
  // With ads removed, ShowReward calls back without a video and counts nothing, so the activity is
  // counted here.
  if (AreAdsRemoved()) GameEntry::AdMgr().CountForSevenActivity();
  AdsMgr::Instance()->ShowReward(Placement(), this, [this] {
    // The check at the top stops presses after the grant; this one covers a callback that arrives
    // when another has already paid. The flag is set before Grant runs.
    if (!std::exchange(is_granted_, true)) Grant();
  });
}

}  // namespace fh
