/*
 * Sets the one button of the famous athlete's tab by two facts: whether he is owned and whether
 * the seven-day activity is running. A tap opens that activity.
 */
#include "game/progression/upgrade/sport_famous_panel.h"

#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/mainscreen/hud/hud_menu.h"
#include "game/mainscreen/sevendays/seven_days.h"
#include "game/presentation/forms/ui_form_id.h"
#include "game/presentation/widgets/buttons.h"

namespace fh {

void SportFamousPanel::Describe(Fields& fields) {
  FIELD(m_FamousGetBtn);
  HANDLER(OnClickFamousGetBtn);
}

void SportFamousPanel::Refresh() {
  const bool is_owned = GameEntry::SettingMgr().Famouses.GetFamous(SportEnum::Arrow) != nullptr;
  const bool can_win = !is_owned && SevenDays::IsRunning();
  // Three cases: still to be won, already owned, and neither owned nor to be had because the
  // activity is not running. Only the first can be pressed.
  const char* key = can_win ? "FamousButton1" : is_owned ? "FamousButton2" : "FamousButton3";
  m_FamousGetBtn->SetText(GameEntry::LocalizationMgr().GetString(key));
  m_FamousGetBtn->SetPressable(can_win);
}

void SportFamousPanel::OnClickFamousGetBtn() { HUDMenu::Open(UIFormId::SevenActivity); }

}  // namespace fh
