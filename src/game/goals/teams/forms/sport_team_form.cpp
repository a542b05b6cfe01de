/*
 * Fills the team list from the data table, one row for each record, and keeps the rows in step
 * with the roster. A row shows either its hired view or its offer, depending on whether the roster
 * finds the team. Its buttons hire, speed up training, or open the training and logo forms.
 * Changes come back through RefreshIfOpen, which redraws the whole page; between refreshes, Update
 * only checks again whether hiring and speeding up are possible.
 */
#include "game/goals/teams/forms/sport_team_form.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/goals/teams/forms/sport_ability_component.h"
#include "game/goals/teams/sport_team_match_mgr_component.h"
#include "game/goals/teams/team_roster.h"
#include "game/goals/teams/team_training.h"
#include "game/presentation/camera/hide_camera.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/widgets/buttons.h"
#include "game/presentation/widgets/ui_sprites.h"

namespace fh {
namespace {

void ClickAndOpen(UIFormId form, UserData user_data = {}) {
  PlaySound(SoundId::Click);
  OpenUIForm(form, std::move(user_data));
}

}  // namespace

void SportTeamItem::Describe(Fields& fields) {
  FIELD(teamName);
  FIELD(unlockObj);
  FIELD(teamIcon);
  FIELD(teamRankIcon);
  FIELD(rankName);
  FIELD(rankStars);
  FIELD(strengthText);
  FIELD(sportAbility);
  FIELD(trainTime);
  FIELD(trainTimeText);
  FIELD(trainBtn);
  FIELD(speedUpBtn);
  FIELD(diamondCost);
  FIELD(noUnlockObj);
  FIELD(sportIcon);
  FIELD(lockIcon);
  FIELD(conditionText);
  FIELD(unlockBtn);
  HANDLER(OnClickUnlockBtn);
  HANDLER(OnClickTrainBtn);
  HANDLER(OnClickSpeedUpBtn);
  HANDLER(OnClickLogoBtn);
}

void SportTeamItem::Update() {
  // Update can run before the first Show, when there is no offer to ask about.
  if (offer_ == nullptr) return;
  unlockBtn->SetPressable(TeamRoster::CanHire(*offer_));
  // Asked again on every update, so the button follows the player's diamonds without a page
  // refresh. Whether it is visible at all is settled in ShowTeam.
  speedUpBtn->SetInteractable(GameEntry::SettingMgr().Common.GetDiamond() >= TeamTraining::kSpeedUpDiamonds);
}

void SportTeamItem::Show(const DRTeamInformation& offer, int position) {
  // Only the address is kept, so the table row must outlive this item. The click handlers find the
  // team again by its Id.
  offer_ = &offer;
  teamName->SetText(GameEntry::LocalizationMgr().GetString(offer.TeamName));
  // Ids count from 1 and sprites from 0: team 3 takes sprite 2. An Id outside the list makes at()
  // throw.
  sportIcon->SetSprite(UISprites::Instance()->SportSprites.at(offer.Id - 1));
  const SportTeamSetting* team = TeamRoster::Find(offer.Id);
  unlockObj->SetActive(team != nullptr);
  noUnlockObj->SetActive(team == nullptr);
  if (team != nullptr) {
    ShowTeam(*team);
  } else {
    ShowOffer(position);
  }
}

void SportTeamItem::ShowOffer(int position) {
  const bool has_places = TeamRoster::HasPlacesFor(*offer_);
  // The row's place in the list picks the text while places are lacking: the first row, at
  // position 0, uses TeamUnlockInfo1.
  const std::string key = has_places ? "TeamReadyToSign" : fmt::format("TeamUnlockInfo{}", position + 1);
  conditionText->SetText(GameEntry::LocalizationMgr().GetString(key, offer_->UnlockCondition));
  lockIcon->SetActive(!has_places);
  unlockBtn->GetObject().SetActive(has_places);
  unlockBtn->SetText(ToUString(offer_->HireSpend));
}

void SportTeamItem::ShowTeam(const SportTeamSetting& team) {
  const LocalizationMgrComponent& texts = GameEntry::LocalizationMgr();
  teamIcon->SetSprite(TeamLooks::Logo(team));
  teamRankIcon->SetSprite(TeamLooks::RankIcon(team));
  rankName->SetText(texts.GetSportMatchRankName(team.TeamRank));
  for (int i = 0; const Ref<Image>& star : rankStars) star->GetObject().SetActive(i++ < team.TeamRankStar);
  strengthText->SetText(texts.GetString("TeamStrength", Total(AbilitiesOf(team))));
  sportAbility->SetAbility(AbilitiesOf(team));

  const bool is_training = TeamTraining::IsRunning(team);
  const double left = TeamTraining::LeftSeconds(team);
  trainTime->GetObject().SetActive(is_training);
  // The bar shows the share of time that is left, so it runs down: with a quarter of the training
  // to go it stands at 0.25.
  trainTime->SetValue(static_cast<float>(left / TeamTraining::kSeconds));
  trainTimeText->SetText(TimeUtility::ToString(left));
  speedUpBtn->GetObject().SetActive(is_training);
  diamondCost->SetText(std::to_string(TeamTraining::kSpeedUpDiamonds));
  // Takes turns with the speed-up button, so just one of the two shows. A price of None leaves it
  // visible but dead.
  trainBtn->GetObject().SetActive(!is_training);
  trainBtn->SetInteractable(TeamTraining::NextPrice(team) != TeamTraining::Price::None);
}

void SportTeamItem::OnClickUnlockBtn() {
  PlaySound(SoundId::Click);
  // When Hire returns false there is nothing to redraw. After a success the refresh turns this row
  // to its hired view.
  if (TeamRoster::Hire(*offer_)) SportTeamForm::RefreshIfOpen();
}

void SportTeamItem::OnClickSpeedUpBtn() {
  PlaySound(SoundId::Click);
  SportTeamSetting* team = TeamRoster::Find(offer_->Id);
  if (team != nullptr && TeamTraining::SpeedUp(*team)) SportTeamForm::RefreshIfOpen();
}

// The training and logo forms read this with Get<int> and fall back to 0 without it, so the Id
// must be passed as an int.
void SportTeamItem::OnClickTrainBtn() { ClickAndOpen(UIFormId::SportTeamTrain, UserData::Of(offer_->Id)); }

void SportTeamItem::OnClickLogoBtn() { ClickAndOpen(UIFormId::SportTeamLogo, UserData::Of(offer_->Id)); }

void SportTeamForm::RefreshIfOpen() {
  if (const Ref<UIForm> form = FindUIForm(UIFormId::SportTeam)) form->LogicAs<SportTeamForm>()->RefreshPage();
}

void SportTeamForm::Describe(Fields& fields) {
  TeamFormBase::Describe(fields);
  FIELD(teamItem);
  FIELD(yugao);
  FIELD(jiesuo);
  FIELD(todayRank);
  FIELD(todayTeam);
  FIELD(tomorrowRank);
  FIELD(tomorrowTeam);
  HANDLER(OnClickTeamIntroduceBtn);
  HANDLER(OnClickHonorBtn);
}

void SportTeamForm::OnOpen(const UserData& userData) {
  HideCameraBehind(*this);
  TeamFormBase::OnOpen(userData);
}

void SportTeamForm::OnClose() {
  ShowCameraBehind(*this);
  TeamFormBase::OnClose();
}

void SportTeamForm::RefreshPage() {
  for (int position = 0; const DRTeamInformation& offer : Table<DRTeamInformation>()) {
    ListItemAt(*teamItem, position).Require<SportTeamItem>().Show(offer, position);
    ++position;
  }
  ShowCupPreview();
}

void SportTeamForm::ShowCupPreview() {
  const SportTeamMatchMgrComponent& schedule = GameEntry::SportTeamMatchMgr();
  const SportTeamSetting* tomorrow = schedule.NextCupTeam();
  yugao->SetActive(tomorrow != nullptr);
  jiesuo->SetActive(tomorrow == nullptr);
  if (tomorrow == nullptr) return;
  // With no cup today, tomorrow's team stands in, so both halves of the preview show the same
  // icons and no null team is read.
  const SportTeamSetting* today = schedule.CupTeam() != nullptr ? schedule.CupTeam() : tomorrow;
  todayRank->SetSprite(TeamLooks::RankIcon(*today));
  todayTeam->SetSprite(TeamLooks::CupIcon(*today));
  tomorrowRank->SetSprite(TeamLooks::RankIcon(*tomorrow));
  tomorrowTeam->SetSprite(TeamLooks::CupIcon(*tomorrow));
}

void SportTeamForm::OnClickTeamIntroduceBtn() { ClickAndOpen(UIFormId::SportTeamIntroduce); }

void SportTeamForm::OnClickHonorBtn() { ClickAndOpen(UIFormId::Honor); }

}  // namespace fh
