/*
 * Each second the time left in the seven-day activity picks one of two paths. While it runs, the
 * button and countdown show; once it is over, the button goes and unclaimed rewards lead to a
 * single push of the reward form. The flag for that push lives in this part, not in the settings.
 */
#include "game/mainscreen/hud/hud_seven_days.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/reward_rows.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/mainscreen/popups/pop_form_mgr_component.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {
namespace {

constexpr int kDays = 7;

bool IsUnclaimed(const DRSevenActivityPointReward& reward) {
  const auto& settings = GameEntry::SettingMgr();
  const SevenActivitySetting& activity = settings.SevenActivity;
  // With 50 points earned and 30 claimed, a demand of 40 counts, but 30 and 60 don't. A reward
  // with a card drops out once the Arrow famous is held.
  return activity.RewardPoint >= reward.PointDemand && activity.ClaimedRewardPoint < reward.PointDemand &&
         (reward.CardReward == 0 || settings.Famouses.GetFamous(SportEnum::Arrow) == nullptr);
}

}  // namespace

void HUDSevenDays::Describe(Fields& fields) {
  FIELD(m_SevenActivityBtn);
  FIELD(m_SevenActicityText);
}

void HUDSevenDays::RefreshEverySecond() {
  const SevenActivitySetting& activity = GameEntry::SettingMgr().SevenActivity;
  const double left = TimeUtility::GetLeftSeconds(activity.FirstDay + kDays);
  m_SevenActivityBtn->SetActive(activity.IsOpen && left > 0);
  if (!activity.IsOpen) return;

  if (left > 0) {
    m_SevenActicityText->SetText(TimeUtility::ToString(left));
  } else if (!_isShowSevenReward && !activity.IsSelfClaimed &&
             std::ranges::any_of(Table<DRSevenActivityPointReward>(), IsUnclaimed)) {
    // Without this, the form would be pushed again every second until the rewards were claimed.
    _isShowSevenReward = true;
    GameEntry::PopFormMgr().PushForm(UIFormId::SevenReward);
  }
}

}  // namespace fh
