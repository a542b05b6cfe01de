/*
 * Connects the shop's buttons to the rules in ShopBoxes and passes the cards they give to the
 * reveal in uiBox. Whether the reveal is active serves as the form's lock: meanwhile CloseForm
 * does nothing and no further box opens, and OnCloseAwardPanel is the way out. A form opened with
 * ShopFormData starts at once with a reveal of those cards. The buttons are worked out afresh on
 * each update, not when something changes.
 */
#include "game/mainscreen/shop/shop_form.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/mainscreen/shop/card_reveal.h"
#include "game/presentation/camera/hide_camera.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/taps/event_system_component.h"

namespace fh {
namespace {

constexpr char kPlacement[] = "shopbox";
// Keeps the tap that closes the reveal from reaching the list under it.
constexpr double kDeafSeconds = 0.01;

void ShowCardsOf(BoxType box) {
  PlaySound(SoundId::Click);
  OpenUIForm(UIFormId::BoxCardView, UserData::Of(box));
}

}  // namespace

Pooled<ShopFormData> ShopFormData::Create(std::vector<CardGain> cards) {
  auto data = ReferencePool::Acquire<ShopFormData>();
  data->cards = std::move(cards);
  return data;
}

void ShopForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(_scrollRect);
  FIELD(btnGoldBox);
  FIELD(goldBoxTxt);
  FIELD(box1BtnAd);
  FIELD(box1BtnFree);
  FIELD(box1BtnNo);
  FIELD(box1DescText);
  FIELD(uiBox);
  HANDLER(OnBox1);
  HANDLER(OnBox2);
  HANDLER(OnClickBox1View);
  HANDLER(OnClickBox2View);
  HANDLER(OnCloseAwardPanel);
  HANDLER(OnClickClose);
}

void ShopForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  AdsMgr::Instance()->ReportPlacementOpened(kPlacement);
  GameEntry::GuideMgr().BoxIsFinished = false;
  HideCameraBehind(*this);
  // Must come before UpdateBtnState, whose UpdateTimers would take the missing stamps of a new
  // save for timers that have run out.
  ShopBoxes::InitShopTime();
  if (*isGuideFree) {
    ShopBoxes::OfferWoodBox();
    _scrollRect->SetNormalizedPosition(1);
  }
  goldBoxTxt->SetText(fmt::format("x{}", ShopBoxes::GoldBoxPrice()));
  // The reveal has to start inactive, or IsRevealing would lock a shop that shows no cards.
  uiBox->Hide();
  UpdateBtnState();

  const auto* won = userData.As<ShopFormData>();
  // Set on every opening, so that no value from an earlier one remains.
  closes_after_reveal_ = won != nullptr;
  if (won != nullptr) uiBox->BoxShow(BoxType::Gold, won->cards);
}

// Diamonds and timers can change while the shop is open, without any call to this form.
void ShopForm::OnUpdate(float, float) { UpdateBtnState(); }

void ShopForm::OnClose() {
  ShowCameraBehind(*this);
  *isGuideFree = false;
  GameEntry::GuideMgr().BoxIsFinished = false;
  UGuiForm::OnClose();
}

void ShopForm::CloseForm(bool showAudio) {
  if (!IsRevealing()) UGuiForm::CloseForm(showAudio);
}

bool ShopForm::IsRevealing() const { return uiBox->GetObject().IsActiveSelf(); }

void ShopForm::UpdateBtnState() {
  ShopBoxes::UpdateTimers();
  btnGoldBox->SetInteractable(ShopBoxes::CanAffordGoldBox());
  const int left = ShopBoxes::WoodBoxesLeft();
  // Opening a wood box clears the ready flag, so the free button goes after one box even while
  // isGuideFree still holds. Since the count is never negative, exactly one of the three buttons
  // shows.
  const bool is_free = *isGuideFree && ShopBoxes::CanGetFree();
  box1BtnFree->SetActive(is_free);
  box1BtnAd->SetActive(!is_free && left > 0);
  box1BtnNo->SetActive(!is_free && left == 0);
  box1DescText->SetText(GameEntry::LocalizationMgr().GetString("Cashnum", left));
}

void ShopForm::GetBox1Award() {
  // This also runs when a video ends, by which time the form may have gone or another reveal
  // begun. Both tests come before OpenWoodBox, so in those cases no box is used up.
  if (Available() && !IsRevealing()) uiBox->BoxShow(BoxType::Wood, ShopBoxes::OpenWoodBox());
}

void ShopForm::OnBox1() {
  PlaySound(SoundId::Click);
  // Checked before the video, so that nobody watches one for a box with no cards.
  if (IsRevealing() || !ShopBoxes::HasCards(BoxType::Wood)) return;
  if (*isGuideFree || GameEntry::SettingMgr().ADSetting.IsRemovedAD) {
    GameEntry::AdMgr().CountForSevenActivity();
    GetBox1Award();
    return;
  }
  const auto watched = [this] {
    AdsMgr::Instance()->TAEventPropertie("gt_ad_show", {{"boxtype", "wood"}});
    GetBox1Award();
  };
  AdsMgr::Instance()->ShowReward(kPlacement, this, watched, {}, /*record_video=*/false);
}

void ShopForm::OnBox2() {
  PlaySound(SoundId::Click);
  if (IsRevealing()) return;
  uiBox->BoxShow(BoxType::Gold, ShopBoxes::OpenGoldBox());
  AdsMgr::Instance()->TAEventPropertie("gt_shop_box", {{"boxtype", "gold"}});
}

void ShopForm::OnClickBox1View() { ShowCardsOf(BoxType::Wood); }

void ShopForm::OnClickBox2View() { ShowCardsOf(BoxType::Gold); }

void ShopForm::OnCloseAwardPanel() {
  PlaySound(SoundId::Close);
  *isGuideFree = false;
  EventSystemComponent::Instance()->SetActive(false);
  // Taps come back first, ahead of both ways out, so the early return can't leave them switched
  // off. The base CloseForm is called directly because this form's own one refuses while the
  // reveal is active.
  RestartTimer("CloseAwardPanel", kDeafSeconds, [this] {
    EventSystemComponent::Instance()->SetActive(true);
    // The reveal fades out with the form, so that the list is never seen.
    if (closes_after_reveal_) return UGuiForm::CloseForm(false);
    uiBox->Hide();
  });
}

}  // namespace fh
