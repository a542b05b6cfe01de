// All ten sports at their most places, with as many customers as gates, lockers and marketing can bring.
#include <map>

#include "game/foundation/tables/progression_rows.h"
#include "game/foundation/tables/venue_rows.h"
#include "game/sports/sports_test.h"

namespace fh {
namespace {

class FullVenue : public SportsTest {
 protected:
  static constexpr int kLastRebirth = 7;
  static constexpr int kGates = 6;
  // Time enough for the first customers to reach the furthest sport, and later for any sport's next game.
  static constexpr int kWarmUpSeconds = 180;
  static constexpr int kSpellSeconds = 120;

  template <class Row>
  static int TopLevel() {
    return Table<Row>().MaxIdDataRow()->Id;
  }

  void SetUp() override {
    options.fps = 20;
    Stored().Common.RebronLv = kLastRebirth;
    Start();
    auto& settings = GameEntry::SettingMgr();
    settings.Locker.m_Lv = TopLevel<DRLockerData>();
    settings.Marketing.m_Lv = TopLevel<DRMarketingData>();
    for (int id = 1; id <= kGates; ++id) {
      settings.GateGroup.AddOpenedGate(id);
      settings.GateGroup.GetGateSetting(id)->lv = TopLevel<DRGateData>();
    }
    for (const SportEnum sport : kAllSports) Build(sport, Tables().GetSportEquipmentMaxNum(sport));
    Restart();
    Wait(kWarmUpSeconds);
  }

  // In each spell every sport must serve at least as many as were waiting for it, and be paid for them.
  void ExpectFlowFor(int spells) {
    for (int spell = 0; spell < spells; ++spell) {
      const bool is_boosted = spell % 2 == 1;
      SCOPED_TRACE(fmt::format("spell {}, {}", spell, is_boosted ? "boosted" : "plain"));
      std::map<SportEnum, int> served, waiting;
      for (const SportEnum sport : kAllSports) {
        served[sport] = Served(sport);
        waiting[sport] = Sport(sport).LineUpPoint().LineUpNum();
      }
      const double gold = Gold();
      for (int second = 0; second < kSpellSeconds; ++second) {
        if (is_boosted && !Sports().IsFastExercise()) Sports().SetFastExercise();
        Wait(1);
      }
      Sports().StopFastExercise();

      double owed = 0;
      for (const SportEnum sport : kAllSports) {
        const int games = Served(sport) - served[sport];
        EXPECT_GE(games, std::max(1, waiting[sport])) << SportName(sport);
        owed += games * Sports().GetOneProfit(sport);
      }
      EXPECT_GE(Gold() - gold, owed * 0.999);
    }
  }
};

TEST_F(FullVenue, EverySportServesAndPaysWithAndWithoutTheBoost) { ExpectFlowFor(3); }

// Slow: run it with --gtest_also_run_disabled_tests.
TEST_F(FullVenue, DISABLED_NoQueueStallsInAnHour) { ExpectFlowFor(3600 / kSpellSeconds); }

}  // namespace
}  // namespace fh
