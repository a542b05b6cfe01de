/*
 * Runs a sport's upgrade form: it opens on a tab, keeps that tab's panels fresh, and carries out
 * purchases. `upgrades_` holds the rules and the sport, while the panels only display it. A
 * purchase goes through Buy, which starts the profit counter before the panels refresh; reports
 * and camera follow. The data node IsSwitchingSportVenue links opening and closing: it stays true
 * unless the form goes through Leave, and so tells OnClose whether the camera should keep its view
 * for the next sport's form.
 */
#include "game/progression/upgrade/sport_upgrade_form.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data_nodes/data_node_component.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/constants.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/mainscreen/hud/hud_menu.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/widgets/buttons.h"
#include "game/presentation/widgets/item_money_add.h"
#include "game/presentation/widgets/tab_fade.h"
#include "game/presentation/widgets/ui_sprites.h"
#include "game/progression/upgrade/facility_panels.h"
#include "game/progression/upgrade/profit_counter.h"
#include "game/progression/upgrade/sport_camera.h"
#include "game/progression/upgrade/sport_card_panel.h"
#include "game/progression/upgrade/sport_coach_panel.h"
#include "game/progression/upgrade/sport_famous_panel.h"
#include "game/progression/upgrade/sport_reports.h"
#include "game/progression/upgrade/sport_upgrade_data.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {
namespace {

using Constant::DataNode::IsSwitchingSportVenue;
using Constant::DataNode::TrueSwitchingSportVenueForGuide;

// Gold comes in while the form is open, so what the player can afford has to be checked again from
// time to time.
constexpr float kRefreshSeconds = 0.5f;

DataNodeComponent& Nodes() { return GameEntry::DataNode(); }

bool IsBuilt(SportEnum sport) { return GameEntry::SettingMgr().SportGroup.IsOpened(sport); }

}  // namespace

void BaseSportUpgradeForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(m_TitleText);
  FIELD(m_SportImgs);
  FIELD(m_LeftBtn);
  FIELD(m_RightBtn);
  FIELD(OldTabBtns);
  FIELD(m_AdmBtn);
  FIELD(m_CoachBtn);
  FIELD(NewTabBtns);
  FIELD(m_AdmBtn2);
  FIELD(m_CoachBtn2);
  FIELD(m_FamousBtn2);
  FIELD(m_CommonGroup);
  FIELD(m_Adm);
  FIELD(m_Coach);
  FIELD(m_famous);
  FIELD(levelPanel);
  FIELD(placesPanel);
  FIELD(timePanel);
  FIELD(cardPanel);
  FIELD(profitCounter);
  FIELD(moneyAddNode);
  FIELD(camera);
  HANDLER(CloseSelf);
  HANDLER(OnClickAdmBtn);
  HANDLER(OnClickCoachBtn);
  HANDLER(OnClickFamousBtn);
  HANDLER(OnClickUpgradeButton);
  HANDLER(OnClickUpgardeNumButton);
  HANDLER(OnClickUpgradeTimeButton);
  HANDLER(OnClickCoachProfitBtn);
  HANDLER(OnClickCoachTimeBtn);
  HANDLER(OnClickLeftBtn);
  HANDLER(OnClickRightBtn);
  HANDLER(OnClickRebornTipBtn);
}

void BaseSportUpgradeForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  // Must come first, since all that follows reads the sport from `upgrades_`. Without start data
  // of this type the form keeps the sport it had.
  if (const auto* data = userData.As<SportUpgradeData>()) upgrades_ = SportUpgrades(data->m_SportEnum);
  // Before the first tab, because this resets the profit counter and would cut off the run that a
  // gift starts there.
  ShowSport();
  ShowFirstTab();
  camera->Enter(Sport());
  // Assumes from the start that another sport's form will follow; only Leave takes this back.
  Nodes().SetData(IsSwitchingSportVenue, true);
  Nodes().SetData(TrueSwitchingSportVenueForGuide, false);
}

void BaseSportUpgradeForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  _updateTime += elapseSeconds;
  if (_updateTime >= kRefreshSeconds) Refresh();
}

void BaseSportUpgradeForm::OnClose() {
  Nodes().SetData(TrueSwitchingSportVenueForGuide, false);
  // Still true when the form was closed by some way other than Leave, and the camera then stays
  // where it is.
  camera->Leave(Nodes().GetBool(IsSwitchingSportVenue));
  SportReports::FormClosed(Sport());
  // The tutorial offers the double income to a player who has run out of gold.
  const Offer level = upgrades_.Level();
  // A price above zero tells a level that cannot be bought yet from the level limit, where nothing
  // is for sale.
  if (Sport() == SportEnum::Arrow && level.price > 0 && !level.canBuy)
    GameEntry::SettingMgr().Guide.IsADDouble = true;
  UGuiForm::OnClose();
}

void BaseSportUpgradeForm::CloseForm(bool showAudio) {
  // A request to close is dropped, not put off, while a new stage is on show or the camera is
  // moving.
  if (CanQuit() && !CameraActionMgr::Instance()->IsMove()) Leave(showAudio);
}

bool BaseSportUpgradeForm::CanQuit() const { return !camera->IsShowingStage(); }

void BaseSportUpgradeForm::Leave(bool showAudio) {
  // Has to be set before the form closes, because OnClose reads it to decide whether the camera
  // goes back.
  Nodes().SetData(IsSwitchingSportVenue, false);
  UGuiForm::CloseForm(showAudio);
}

void BaseSportUpgradeForm::ShowSport() {
  m_TitleText->SetText(GameEntry::LocalizationMgr().GetSportName(Sport()));
  for (const Ref<Image>& picture : m_SportImgs)
    picture->SetSprite(UISprites::Instance()->SportSprite(Sport()));
  // To the left it is enough that there is a sport; to the right the next one must also be built.
  m_LeftBtn->SetInteractable(IsSport(LastSportEnum(Sport())));
  m_RightBtn->SetInteractable(IsBuilt(NextSportEnum(Sport())));
  // Archery has a tab bar of its own, with a third button for the famous athlete.
  OldTabBtns->SetActive(Sport() != SportEnum::Arrow);
  NewTabBtns->SetActive(Sport() == SportEnum::Arrow);
  profitCounter->Reset(upgrades_.MinuteProfit());
  cardPanel->UpdateCardInfo(Sport());
}

void BaseSportUpgradeForm::ShowFirstTab() {
  const bool has_gift = Nodes().GetBool(Constant::Game::GrowGiftTip);
  const bool wants_famous = Sport() == SportEnum::Arrow && Nodes().GetBool(Constant::Game::SevenActivityTip);
  // The gift goes before the famous athlete when both are waiting. The second tip counts only for
  // archery, the one sport with that tab.
  const Tab tab = has_gift ? Tab::Coach : wants_famous ? Tab::Famous : Tab::Adm;
  ChooseTabButton(tab);
  ShowTab(tab);
  if (!has_gift) return;
  m_Coach->RevealGift(upgrades_);
  // Makes the whole amount count up from zero, as the effect of the gift.
  profitCounter->Reset(0);
  profitCounter->RunTo(upgrades_.MinuteProfit());
}

void BaseSportUpgradeForm::SwitchTo(Tab tab) {
  ChooseTabButton(tab);
  cardPanel->CloseCard();
  // `tab_` changes only when the fade calls back; until then a refresh still serves the tab in
  // view.
  FadeToTab(*m_CommonGroup, [this, tab] { ShowTab(tab); });
}

void BaseSportUpgradeForm::ChooseTabButton(Tab tab) {
  // The buttons of both bars are set, whichever bar is visible, so this needs no regard for the
  // sport.
  for (const Ref<TabBtn>& button : {m_AdmBtn, m_AdmBtn2}) button->SetChosen(tab == Tab::Adm);
  for (const Ref<TabBtn>& button : {m_CoachBtn, m_CoachBtn2}) button->SetChosen(tab == Tab::Coach);
  m_FamousBtn2->SetChosen(tab == Tab::Famous);
}

void BaseSportUpgradeForm::ShowTab(Tab tab) {
  tab_ = tab;
  m_Adm->SetActive(tab == Tab::Adm);
  m_Coach->GetObject().SetActive(tab == Tab::Coach);
  m_famous->GetObject().SetActive(tab == Tab::Famous);
  // Refresh fills only the chosen tab, so a tab just switched on may hold old values until this
  // call.
  Refresh();
}

void BaseSportUpgradeForm::Refresh() {
  // Any refresh, also one after a purchase or a change of tab, starts the half-second wait anew.
  _updateTime = 0;
  // Show leaves a running counter alone, so the regular refresh does not cut its run short.
  profitCounter->Show(upgrades_.MinuteProfit());
  switch (tab_) {
    case Tab::Adm:
      // While a new stage is on show the level panel is told to take no purchases.
      levelPanel->Refresh(upgrades_, CanQuit());
      placesPanel->Refresh(upgrades_);
      timePanel->Refresh(upgrades_);
      break;
    case Tab::Coach: m_Coach->Refresh(upgrades_); break;
    case Tab::Famous: m_famous->Refresh(); break;
  }
}

void BaseSportUpgradeForm::OnClickUpgradeButton() {
  if (!Buy(&SportUpgrades::BuyLevel)) return;
  SportReports::Level(Sport());
  const DRSportStage* new_stage = upgrades_.NewStage();
  levelPanel->Celebrate(new_stage != nullptr);
  if (new_stage != nullptr) {
    // The camera goes first, so that the refresh below already finds the stage on show and stops
    // level purchases. The refresh in the callback looks again once the camera turns back. A stage
    // without a view never calls back, and the refresh below then finds nothing to stop.
    camera->ShowStage(*new_stage, [this] { Refresh(); });
    Refresh();
  }
  // Reaching the limit brings up the rebirth question at once, without a tap on the tip.
  if (upgrades_.Setting().m_Lv == upgrades_.LevelLimit()) OpenRebornSureForm();
}

// The path shared by purchases, given as a member function of SportUpgrades. A refused purchase
// returns false before anything on screen changes.
bool BaseSportUpgradeForm::Buy(Purchase purchase) {
  // Taken before the purchase, since the pop-up shows the gain: from 100 to 130 a minute it shows
  // 30, while the counter runs to 130.
  const double last = upgrades_.MinuteProfit();
  if (!(upgrades_.*purchase)()) return false;
  const double profit = upgrades_.MinuteProfit();
  // Must come before Refresh. With the counter at rest, Refresh would write the new amount at once
  // and leave nothing to run.
  profitCounter->RunTo(profit);
  // Without a pop-up from the pool the purchase still counts; only the effect is missing.
  if (auto* pop_up = PoolMgr::Instance()->Get<ItemMoneyAdd>()) pop_up->Play(profit - last, *moneyAddNode);
  Refresh();
  return true;
}

void BaseSportUpgradeForm::PageTo(SportEnum sport) {
  // Ignores taps while a form is loading, so that quick paging does not ask for several forms at
  // once.
  if (GameEntry::UI().IsAnyUIFormLoading()) return;
  PlaySound(SoundId::Switch);
  // Checked after the sound, so a tap towards a sport that is not built is still heard.
  if (!IsBuilt(sport)) return;
  GameEntry::SportsMgr().ShowUpgradeForm(sport);
  // Set last, because OnOpen and OnClose both clear this node and would wipe an earlier value if
  // the call above ran either of them at once.
  Nodes().SetData(TrueSwitchingSportVenueForGuide, true);
}

void BaseSportUpgradeForm::OnClickRebornTipBtn() {
  if (HUDMenu::AcceptTap()) OpenRebornSureForm();
}

void BaseSportUpgradeForm::OpenRebornSureForm() {
  // Whatever the camera is doing: this form must not stay open under the rebirth.
  const auto go_to_rebirth = [form = Ref(this)] {
    // The answer may come when this form is already gone, so the reference is tested first. Leave
    // is called directly, because CloseForm could refuse.
    if (form) form->Leave(false);
    OpenUIForm(UIFormId::RebronPanel);
  };
  const LocalizationMgrComponent& texts = GameEntry::LocalizationMgr();
  OpenUIForm(UIFormId::Sure, SureFormData::Create(texts.GetString("RebornForwardTitle"),
                                                  texts.GetString("RebornForwardInfo2"),
                                                  texts.GetString("RebornForwardButton3"),
                                                  texts.GetString("RebornForwardButton2"), go_to_rebirth));
}

}  // namespace fh
