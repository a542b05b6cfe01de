// What the tests of the shop, the cards and the wheel share.
#pragma once

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/day_setting.h"
#include "game/foundation/settings/second_common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/game_test.h"
#include "game/progression/cards/card_state.h"

namespace fh {

class ShopTest : public GameTest {
 protected:
  static SavedObjects& Saved() { return GameEntry::SettingMgr(); }
  static const DRContent& Content() { return GameEntry::DataTableMgr().DrContent(); }

  // A row of the running game's tables, for a test to change.
  template <class Row>
  static Row& Edit(int id) {
    return const_cast<Row&>(*Table<Row>().GetDataRow(id));
  }

  // All that has ever been credited, also what has been spent on levels.
  static int TotalCardExp() {
    int total = 0;
    for (const DRCardInfo& row : Table<DRCardInfo>()) {
      const CardState card = CardState::Of(row.Id);
      total += card.exp;
      for (int level = 0; level < card.level; ++level) total += row.NeedExp[level];
    }
    return total;
  }

  void Open(std::string_view button, std::string_view form) {
    Tap(button);
    ASSERT_TRUE(WaitForForm(form));
  }
  void OpenShop() { Open("HUDPanel/OnClickShopBtn", "Shop"); }

  void WaitForAwardList() {
    ASSERT_TRUE(WaitUntil([] { return IsShown("Shop/closeBtn"); }));
  }
  void FinishReveal() {
    WaitForAwardList();
    Tap("Shop/closeBtn");
    Wait(0.5);
  }

  // Without leaving the game, so that nothing pops up.
  void StartJustBeforeMidnight(double seconds) {
    constexpr double kDay = TimeUtility::kDaySeconds;
    options.clock = (std::floor(*options.clock / kDay) + 1) * kDay - seconds;
    Start();
  }
};

}  // namespace fh
