/*
 * Draws the activity from the rules in SevenDays and passes the player's clicks back to them. The
 * form itself remembers just the chosen day; points and states are read afresh at each redraw.
 * UpdateForm redraws tabs, tasks and rewards, while UpdateRewards redraws the reward part alone,
 * which is enough after a reward is claimed. Task rows call UpdateForm themselves after a claim.
 */
#include "game/mainscreen/sevendays/seven_activity_form.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "framework/data_nodes/data_node_component.h"
#include "game/foundation/constants.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/reward_rows.h"
#include "game/mainscreen/sevendays/seven_activity_items.h"
#include "game/mainscreen/sevendays/seven_days.h"
#include "game/presentation/widgets/list_rows.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {
namespace {

constexpr char kParticleTimer[] = "ShowParticleSystem";
constexpr double kParticleDelay = 0.25;

}  // namespace

void SevenActivityForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(dayTabs);
  FIELD(rewardItems);
  FIELD(taskList);
  FIELD(pointBar);
  FIELD(pointText);
  FIELD(particles);
  HANDLER(OnClickDayButton);
  HANDLER(OnClickRewardButton);
  HANDLER(OnClickFamousBtn);
  HANDLER(OnClickCloseButton);
}

void SevenActivityForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  // Comes before UpdateForm, so that the rows are drawn from the settings as this call leaves
  // them.
  GameEntry::SettingMgr().SevenActivity.CountLogin();
  RestartTimer(kParticleTimer, kParticleDelay, [this] { particles->SetActive(true); });
  selected_day_ = SevenDays::Today();
  UpdateForm();
}

void SevenActivityForm::OnClose() {
  // Without this, closing within the first quarter of a second would let the timer switch the
  // particles on in a closed form.
  CancelTimer(kParticleTimer);
  particles->SetActive(false);
  UGuiForm::OnClose();
}

void SevenActivityForm::UpdateForm() {
  // Days count from 1 and the list from 0: day 3 is dayTabs[2].
  for (int day = 1; day <= std::ssize(dayTabs); ++day) dayTabs[day - 1]->Set(day, day == selected_day_);
  const auto tasks = SevenDays::TasksOf(selected_day_);
  const auto rows = ShowRows<SevenActivityItem>(*taskList, static_cast<int>(tasks.size()));
  for (std::size_t row = 0; row < rows.size(); ++row) rows[row]->Set(*tasks[row], *this);
  UpdateRewards();
}

void SevenActivityForm::UpdateRewards() {
  pointText->SetText(std::to_string(GameEntry::SettingMgr().SevenActivity.RewardPoint));
  pointBar->SetValue(SevenDays::Progress());
  for (int id = 1; id <= std::ssize(rewardItems); ++id) {
    const DRSevenActivityPointReward* reward = Table<DRSevenActivityPointReward>().GetDataRow(id);
    rewardItems[id - 1]->GetObject().SetActive(reward != nullptr);
    if (reward != nullptr) rewardItems[id - 1]->Set(*reward);
  }
}

void SevenActivityForm::OnClickDayButton(int day) {
  PlaySound(SoundId::Click);
  // The day is taken as it comes; SevenActivityDayTab::Set keeps the tabs of later days from being
  // pressed.
  selected_day_ = day;
  UpdateForm();
}

void SevenActivityForm::OnClickRewardButton(int Id) {
  PlaySound(SoundId::Click);
  const SevenDays::Prize paid = SevenDays::ClaimReward(Id, rewardItems.at(Id - 1)->GetObject().Position());
  // After a paid claim the next earned reward becomes claimable, so all the items are redrawn and
  // not just this one.
  UpdateRewards();
  // The camera is on its way to her.
  if (paid.hasAthlete) CloseForm(false);
}

void SevenActivityForm::OnClickFamousBtn() {
  PlaySound(SoundId::Click);
  CloseForm(false);
  // Set before ShowUpgradeForm, so the flag is there for whatever that call opens.
  GameEntry::DataNode().SetData(Constant::Game::SevenActivityTip, true);
  GameEntry::SportsMgr().ShowUpgradeForm(SportEnum::Arrow);
}

}  // namespace fh
