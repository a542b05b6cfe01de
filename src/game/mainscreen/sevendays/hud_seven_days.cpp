/*
 * Runs once a second to keep the activity's button, countdown and notice up to date, and queues
 * the reward summary after the last day.
 */
#include "game/mainscreen/sevendays/hud_seven_days.h"

#include "engine/ui/text.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/mainscreen/popups/pop_form_mgr_component.h"
#include "game/mainscreen/sevendays/seven_days.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {

void HUDSevenDays::Describe(Fields& fields) {
  FIELD(m_SevenActivityBtn);
  FIELD(m_SevenActicityText);
  FIELD(m_SevenActivityNotice);
}

void HUDSevenDays::RefreshEverySecond() {
  m_SevenActivityBtn->SetActive(SevenDays::IsRunning());
  if (SevenDays::IsRunning()) {
    m_SevenActicityText->SetText(TimeUtility::ToString(SevenDays::SecondsLeft()));
    m_SevenActivityNotice->SetActive(SevenDays::HasClaimableTask());
  } else if (GameEntry::SettingMgr().SevenActivity.IsOpen && !_isShowSevenReward &&
             !SevenDays::Unclaimed().IsEmpty()) {
    // Set before the push, which may open the form at once. The flag lives only in this object;
    // once the summary is paid, Unclaimed is empty and keeps a new object from queueing it again.
    _isShowSevenReward = true;
    GameEntry::PopFormMgr().PushForm(UIFormId::SevenReward);
  }
}

}  // namespace fh
