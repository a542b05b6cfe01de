/*
 * Shows one team's abilities and starts the training of one of them, free or for a video.
 * RefreshPage draws from the roster and lets the next price decide which buttons show. A click
 * brings the team up to date, asks for the price again, and runs the start step at once or hands
 * it to the ad service as the reward. A successful start refreshes the team list and closes this
 * form.
 */
#include "game/goals/teams/forms/sport_team_train_form.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/goals/teams/forms/sport_ability_component.h"
#include "game/goals/teams/forms/sport_team_form.h"
#include "game/goals/teams/sport_team_match_mgr_component.h"
#include "game/goals/teams/team_roster.h"
#include "game/goals/teams/team_training.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/mainscreen/host/ads_mgr.h"

namespace fh {
namespace {

using TeamTraining::Price;

constexpr char kPlacement[] = "train";

// In the order of kAllAbilities: the text key, and the names of the row's fields.
constexpr struct {
  // The table is read with the same index as the abilities, so a row out of order would put a
  // wrong number beside its name.
  std::string_view key, value, freeButton, videoButton;
} kRows[kAbilityCount] = {
    {"DefensiveAbility", "fangyu", "fangyuBtn", "fangyuAdBtn"},
    {"TeamworkAbility", "peihe", "peiheBtn", "peiheAdBtn"},
    {"EnduranceAbility", "naili", "nailiBtn", "nailiAdBtn"},
    {"SpeedAbility", "sudu", "suduBtn", "suduAdBtn"},
    {"OffensiveAbility", "jingong", "jingongBtn", "jingongAdBtn"},
};

}  // namespace

void SportTeamTrainForm::Describe(Fields& fields) {
  TeamFormBase::Describe(fields);
  FIELD(teamName);
  FIELD(teamDesc);
  FIELD(trainCount);
  FIELD(teamLogo);
  FIELD(sportAbility);
  FIELD(adImages);
  FIELD(watched);
  FIELD(toWatch);
  for (int i = 0; i < kAbilityCount; ++i) {
    fields.Add(kRows[i].value, rows_[i].value);
    fields.Add(kRows[i].freeButton, rows_[i].freeButton);
    fields.Add(kRows[i].videoButton, rows_[i].videoButton);
  }
  HANDLER(OnClickTrainBtn);
}

void SportTeamTrainForm::OnOpen(const UserData& userData) {
  AdsMgr::Instance()->ReportPlacementOpened(kPlacement);
  _sportType = userData.Get<int>().value_or(0);
  TeamFormBase::OnOpen(userData);
}

void SportTeamTrainForm::RefreshPage() {
  const SportTeamSetting* team = TeamRoster::Find(_sportType);
  if (team == nullptr) return CloseForm(false);
  const LocalizationMgrComponent& texts = GameEntry::LocalizationMgr();
  const Abilities abilities = AbilitiesOf(*team);
  teamName->SetText(TeamLooks::Name(*team));
  teamDesc->SetText(texts.GetString(fmt::format("TeamIntroduce{}", TeamRoster::LeagueOf(*team))));
  teamLogo->SetSprite(TeamLooks::Logo(*team));
  sportAbility->SetAbility(abilities);

  const Price price = TeamTraining::NextPrice(*team);
  for (int i = 0; i < kAbilityCount; ++i) {
    rows_[i].value->SetText(fmt::format("{} {}", texts.GetString(kRows[i].key), abilities[i]));
    // At most one button of a row shows; for a price of None both are hidden.
    rows_[i].freeButton->SetActive(price == Price::Free);
    rows_[i].videoButton->SetActive(price == Price::Video);
  }
  // Tells what is left, not what is used: with 3 a day and 1 used it reads 2/3.
  trainCount->SetText(
      fmt::format("{}/{}", TeamTraining::kFreePerDay - team->TrainFreeCount, TeamTraining::kFreePerDay));
  for (int i = 0; const Ref<Image>& image : adImages)
    image->SetSprite(i++ < team->TrainAdCount ? watched : toWatch);
}

void SportTeamTrainForm::OnClickTrainBtn(TeamAbility ability) {
  PlaySound(SoundId::Click);
  SportTeamSetting* team = TeamRoster::Find(_sportType);
  if (team == nullptr) return CloseForm(false);
  // Must come before the price is read, which would otherwise rest on stale counts.
  TeamTraining::BringUpToDate(*team);
  // May run after the form is gone, so it captures the sport type and a reference to the form
  // instead of this, and looks up the team anew.
  const auto start = [ability, sport_type = _sportType, opening = Ref<UIForm>(GetUIForm())] {
    if (!TeamTraining::Start(*TeamRoster::Find(sport_type), ability)) return;
    SportTeamForm::RefreshIfOpen();
    if (opening) opening->LogicAs<UGuiForm>()->CloseForm(false);
  };
  // A price of None passes here too; the answer of Start then decides whether anything happens.
  if (TeamTraining::NextPrice(*team) != Price::Video) return start();

  // This only counts; the reward is requested below in either case.
  if (GameEntry::SettingMgr().ADSetting.IsRemovedAD) GameEntry::AdMgr().CountForSevenActivity();
  // Not owned by the form: a video that was watched earns its training also once that has closed.
  AdsMgr::Instance()->ShowReward(kPlacement, &GameEntry::SportTeamMatchMgr(), start);
}

}  // namespace fh
