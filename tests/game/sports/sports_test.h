// The fixture for tests of the sports, to which only those customers come whom the test sends.
#pragma once

#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/tables/sport_info_rows.h"
#include "game/foundation/tables/sport_rows.h"
#include "game/sports/building/base_sport.h"
#include "game/sports/building/base_sport_line_up_point.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/road_test.h"

namespace fh {

class SportsTest : public RoadTest {
 protected:
  static SportMgrComponent& Sports() { return GameEntry::SportsMgr(); }
  static DataTableMgrComponent& Tables() { return GameEntry::DataTableMgr(); }
  static BaseSport& Sport(SportEnum sport) { return *Sports().GetSport(sport); }
  static int Served(SportEnum sport) {
    return GameEntry::SettingMgr().Common.GetSportForeverSetting(sport).sportedCustomerCount;
  }
  // How many active objects fit a path.
  static int CountShown(const std::string& path) {
    int count = 0;
    while (IsShown(fmt::format("{}[{}]", path, count + 1))) ++count;
    return count;
  }
  // A row of the running game's tables, for a test to put its own numbers in.
  template <class Row>
  static Row& Edit(const Row* row) {
    return const_cast<Row&>(*row);
  }

  // In the running game, since a saved game with several sports would open with customers at them.
  void Build(SportEnum sport, int places) {
    auto& settings = GameEntry::SettingMgr();
    if (!settings.SportGroup.IsOpened(sport)) settings.SportGroup.m_OpenedSports.push_back(sport);
    settings.GetSportSetting(sport)->m_SportNum = places;
    bool is_built = false;
    Sports().UpdateAll([&] { is_built = true; });
    ASSERT_TRUE(WaitUntil([&] { return is_built; }));
    Sports().AllocSingleSportsHUDMesh();
  }
  void StartWithBasketball(int places) {
    StartQuiet();
    Build(SportEnum::Basketball, places);
  }

  // A customer who has just come to the sport's check point, and has no other sport left to play.
  Ref<Customer> Send(SportEnum sport) {
    const Ref<Customer> customer = Standing(Sport(sport).LineUpPoint().CheckPoint().Position());
    for (const SportEnum other : kAllSports) {
      if (other != sport) customer->SportedEnums.push_back(other);
    }
    Sport(sport).GoTo(customer);
    return customer;
  }

  // The gold that comes in the frame of the sport's next payment; -1 when there is none in time.
  double NextPayment(SportEnum sport, double patience = 90) {
    const int served = Served(sport);
    double before = Gold();
    const auto has_paid = [&] {
      if (Served(sport) == served) before = Gold();
      return Served(sport) != served;
    };
    return WaitUntil(has_paid, patience) ? Gold() - before : -1;
  }
};

}  // namespace fh
