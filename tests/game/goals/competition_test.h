// A rich venue with a basketball court large enough for a team, for the tests of matches and cups.
#pragma once

#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/game_test.h"

namespace fh {

class CompetitionTest : public GameTest {
 protected:
  CompetitionTest() {
    // These tests wait for minutes on end.
    options.fps = 10;
    Stored().Common.goldcoin = 1e9;
    Stored().SportGroup.m_OpenedSports = {SportEnum::Arrow, SportEnum::Basketball};
    Stored().GetSportSetting(SportEnum::Basketball)->m_SportNum = 5;
  }

  static SavedObjects& Saved() { return GameEntry::SettingMgr(); }

  // Closes whatever has opened over the main screen.
  static void DismissPopUp() {
    for (const Ref<UIForm>& form : GameEntry::UI().GetAllLoadedUIForms()) {
      if (!form) continue;
      const std::string& name = form->GetObject().Name();
      if (name != "HUDPanel" && !name.starts_with("Always")) GameEntry::UI().CloseUIForm(*form);
    }
  }

  // Until the queue of pop-ups has nothing more to show.
  void ClearScreen() {
    constexpr double kQuietSeconds = 3;
    while (WaitUntil([] { return !IsMainScreenInFront(); }, kQuietSeconds) && ++dismissed_ < kMostPopUps) {
      Step();
      DismissPopUp();
    }
  }

 private:
  static constexpr int kMostPopUps = 500;

  int dismissed_ = 0;
};

}  // namespace fh
