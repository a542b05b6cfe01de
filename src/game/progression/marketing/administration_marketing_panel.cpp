/*
 * Draws the marketing level and the timed activities, and passes clicks on to the marketing
 * manager, which holds the saved state and takes the gold. Init redraws everything; Update calls
 * it again whenever the running activity differs from the one last drawn, so both a start and an
 * expiry reach the screen. Between those redraws, only the buttons' pressable state and the clock
 * are refreshed.
 */
#include "game/progression/marketing/administration_marketing_panel.h"

#include "engine/time/time.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/presentation/widgets/ui_sprites.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/progression/upgrade/offer.h"

namespace fh {
namespace {

constexpr float kClockSeconds = 0.5f;

MarketingMgrComponent& Marketing() { return GameEntry::MarketingMgr(); }

std::string EffectText(MarketingEnum activity) {
  return fmt::format("+{}%", Marketing().GetMarketingEffect(activity));
}

}  // namespace

void MarketingButton::Describe(Fields& fields) {
  UButton::Describe(fields);
  FIELD(_bg);
  FIELD(effectText);
  FIELD(durationText);
}

void MarketingButton::Show(MarketingEnum activity, bool is_chosen, bool can_choose) {
  const UISprites& sprites = *UISprites::Instance();
  _bg->SetSprite(is_chosen ? sprites.MarketingSelect : sprites.MarketingNoSelect);
  effectText->SetText(EffectText(activity));
  durationText->SetText(TimeUtility::ToString(Marketing().GetActivitySeconds(activity)));
  // The chosen button is disabled too, but keeps its colours; the others turn grey only while an
  // activity runs.
  greyWhenDisabled = !is_chosen;
  SetInteractable(can_choose && !is_chosen);
}

void AdministrationMarketingPanel::Describe(Fields& fields) {
  FIELD(m_UpgradeBrandBtn);
  FIELD(m_Slider);
  FIELD(m_LvText);
  FIELD(m_BronSpeedText);
  FIELD(m_VolumeSpeedImg);
  FIELD(m_PressBtn);
  FIELD(m_RadioBtn);
  FIELD(m_TVBtn);
  FIELD(m_NetworkBtn);
  FIELD(m_ActivityName);
  FIELD(m_ActivityPrecentText);
  FIELD(m_ActivityTime);
  FIELD(m_ActivityTimeText);
  FIELD(m_MarketingActivity);
  HANDLER(OnClickUpgradeButton);
  HANDLER(OnClickActivityBtn);
  HANDLER(OnClickSubscribeActivityBtn);
}

void AdministrationMarketingPanel::Init() {
  UpdateLvText();
  UpdateAvtivityButtons();
  UpdateTime();
}

void AdministrationMarketingPanel::Update() {
  // GetActivityEnum clears an activity whose time is up, so this comparison is what notices the
  // end. Init stores the new value in running_, which keeps the next frame from redrawing again.
  if (Marketing().GetActivityEnum() != running_) Init();
  // Gold can change at any moment, so whether each price can be paid is asked every frame.
  m_UpgradeBrandBtn->SetPressable(Offer::ForGold(Marketing().GetUpgradePrice()).canBuy);
  m_MarketingActivity->SetPressable(Offer::ForGold(marketingPrice).canBuy);
  time += Time::Delta();
  if (time >= kClockSeconds) UpdateTime();
}

void AdministrationMarketingPanel::UpdateLvText() {
  const LocalizationMgrComponent& texts = GameEntry::LocalizationMgr();
  const int level = GameEntry::SettingMgr().Marketing.m_Lv;
  m_LvText->SetText(texts.GetString("LvXX", level));
  // The floor of 1 avoids dividing by 0 when the level table is empty. Level 5 of 20 gives 0.25;
  // without the casts it would be an integer division.
  m_Slider->SetValue(static_cast<float>(level) / static_cast<float>(std::max(Marketing().GetMaxLv(), 1)));
  Offer::ForGold(Marketing().GetUpgradePrice()).ShowOn(*m_UpgradeBrandBtn);

  // The rate includes the running activity, so it has to be redrawn when one starts or ends, not
  // just after a new level.
  const float rate = Marketing().GetCustomerMinuteBronSpeedVolume();
  const UISprites& sprites = *UISprites::Instance();
  m_BronSpeedText->SetText(texts.GetString("PreTime", fmt::format("{:.7g}", rate)));
  m_VolumeSpeedImg->SetSprite(Marketing().FillsAllPlaces() ? sprites.GreenVolumeBg : sprites.RedVolumeBg);
}

void AdministrationMarketingPanel::UpdateAvtivityButtons() {
  using enum MarketingEnum;
  running_ = Marketing().GetActivityEnum();
  // The choice follows a running activity and stays on it after the end, so the same one can be
  // started again without choosing it.
  if (running_ != None) curMarketingEnum = running_;
  for (const auto& [activity, button] :
       {std::pair{Press, m_PressBtn}, {Radio, m_RadioBtn}, {TV, m_TVBtn}, {Network, m_NetworkBtn}}) {
    button->Show(activity, activity == curMarketingEnum, running_ == None);
  }
  m_ActivityName->SetText(GameEntry::LocalizationMgr().GetMarketingActivityName(curMarketingEnum));
  m_ActivityPrecentText->SetText(EffectText(curMarketingEnum));
  // There is nothing to sell while an activity runs, so the price stays 0 until the redraw at its
  // end.
  marketingPrice = running_ == None ? Marketing().GetActivityOpenPrice(curMarketingEnum) : 0;
  Offer::ForGold(marketingPrice).ShowOn(*m_MarketingActivity);
}

void AdministrationMarketingPanel::UpdateTime() {
  time = 0;
  const auto [left, total] = Marketing().GetActivityLeftSecond();
  // With 90 of 300 seconds left the bar stands at 0.3; without an activity the total is 0 and the
  // division is skipped.
  m_ActivityTime->SetValue(total > 0 ? static_cast<float>(left / total) : 0);
  m_ActivityTimeText->SetText(TimeUtility::ToString(left));
}

void AdministrationMarketingPanel::OnClickUpgradeButton() {
  // A refused purchase changes nothing, so it makes no sound and needs no redraw.
  if (!Marketing().BuyLevel()) return;
  PlaySound(SoundId::Click);
  UpdateLvText();
}

void AdministrationMarketingPanel::OnClickActivityBtn(MarketingEnum activity) {
  // Choosing costs nothing, but it must not move the choice away from an activity that is running.
  if (Marketing().GetActivityEnum() != MarketingEnum::None) return;
  PlaySound(SoundId::Click);
  curMarketingEnum = activity;
  UpdateAvtivityButtons();
}

void AdministrationMarketingPanel::OnClickSubscribeActivityBtn() {
  PlaySound(SoundId::Click);
  Marketing().BuyActivity(curMarketingEnum);
  // Redraws whether or not the purchase went through, so the panel shows what the manager really
  // holds.
  Init();
}

}  // namespace fh
