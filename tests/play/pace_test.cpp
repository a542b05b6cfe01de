// The pace of the first venue. docs/content.md has the command for the whole game.

#include <map>
#include <utility>

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/day_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/content_row.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/tables/goal_rows.h"
#include "game/foundation/tables/reward_rows.h"
#include "game/foundation/tables/sport_info_rows.h"
#include "game/game_test.h"
#include "game/mainscreen/wheel/prize_wheel.h"
#include "game/progression/rebirth/rebron_item.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/sports/sport_enum.h"
#include "playtest/autoplay/autoplay.h"

namespace fh {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr double kMinute = 60;

using Pace = GameTest;

TEST_F(Pace, ANewPlayerReachesTheFirstRebirthInTimeAndAlwaysHasSomethingToBuy) {
  options.fps = 10;
  StartAsIs();
  std::map<std::string, double> minutes;
  std::map<std::string, double> held_back;
  for (int stretch = 0; stretch < 3 && !minutes.contains("Rebirth2"); ++stretch) {
    const AutoplayReport report = RunAutoplay(Game(), 30 * kMinute);
    for (const auto& [name, second] : report.milestones) minutes[name] = second / kMinute;
    for (const auto& [rebirth, stretches] : report.stretches) {
      for (const AutoplayReport::Stretch& part : stretches) {
        for (const auto& [cause, seconds] : part.heldBack) {
          held_back[cause] += seconds;
          // None is the bottleneck for good; a venue just rebuilt may wait a little for its first guests.
          if (part.seconds >= 10 * kMinute) {
            EXPECT_LE(seconds, part.seconds / 2) << cause << ", rebirth " << rebirth;
          }
        }
      }
    }
    EXPECT_LE(report.longestFirstWait, 2 * kMinute);
  }
  EXPECT_THAT(minutes["Basketball"], AllOf(Ge(3), Le(10)));
  EXPECT_THAT(minutes["Baseball"], AllOf(Ge(minutes["Basketball"]), Le(minutes["Rebirth2"])));
  EXPECT_THAT(minutes["Rebirth2"], AllOf(Ge(30), Le(90)));
  // Each is seen to hold the venue back for a while: a full line, or a sport left idle.
  for (const char* cause : {"gates", "lockers", "marketing"})
    EXPECT_GT(held_back[cause], kMinute / 2) << cause;
  EXPECT_THAT(HostCalls("ShowReward"), testing::IsEmpty());
}

TEST_F(Pace, APlayerWhoTakesVideosWatchesTheWindfallsThatTheMainScreenOffers) {
  options.fps = 10;
  StartAsIs();
  // The first match ends some fifteen minutes in: three after basketball it opens, and it lasts four.
  const AutoplayReport report = RunAutoplay(Game(), 17 * kMinute, {}, /*takes_videos=*/true);
  for (const char* form : {"InvestorPanel", "BusPanel", "Turntable", "MatchReward"})
    EXPECT_TRUE(report.videos.contains(form)) << form;
  EXPECT_THAT(HostCalls("ShowReward"), testing::Not(testing::IsEmpty()));

  // The investor's visits, and the wheel's gold when it comes, are noted as they pay, each next to the income
  // then and the price of basketball, baseball or the rebirth. Gold is a small part of the wheel, so the
  // day's spins are counted instead.
  const auto build_price = [](SportEnum sport) {
    return Table<DRSportUnlock>().GetDataRow(SportNumber(sport))->UnlockPrice;
  };
  const double basketball = build_price(SportEnum::Basketball);
  const double baseball = build_price(SportEnum::Baseball);
  std::map<std::string, int> paid;
  for (const AutoplayReport::Windfall& windfall : report.windfalls) {
    ++paid[windfall.form];
    EXPECT_GT(windfall.gold, 0) << windfall.form;
    EXPECT_GT(windfall.income, 0) << windfall.form;
    EXPECT_THAT(windfall.nextPrice, testing::AnyOf(basketball, baseball, RebronItem::RebornPrice(2)))
        << windfall.form;
  }
  EXPECT_GE(paid["InvestorPanel"], report.videos.at("InvestorPanel") - 1);
  EXPECT_GT(paid["MatchReward"], 0);
  EXPECT_EQ(report.videos.at("Turntable"), Table<DRContent>().GetDataRow(1)->TurntableTimesPerDay);
}

// The first venue's main tasks that pay gold come some minutes apart, each worth a few minutes of the income
// then: neither a sum that the venue earns in seconds nor a burst of claims that buys the next sport.
TEST_F(Pace, EachGoldTaskOfTheFirstVenuePaysAFewMinutesOfTheIncomeWhenItIsClaimed) {
  options.fps = 10;
  StartAsIs();
  const AutoplayReport report = RunAutoplay(Game(), 60 * kMinute, "Baseball");
  ASSERT_FALSE(report.milestones.empty());
  ASSERT_EQ(report.milestones.back().first, "Baseball");
  int gold_tasks = 0;
  double last_second = -kMinute;
  for (const AutoplayReport::Claim& claim : report.claims) {
    const DRMainTask& task = *Table<DRMainTask>().GetDataRow(claim.task);
    if (task.RewardType != 1) continue;
    ++gold_tasks;
    EXPECT_THAT(task.RewardNum / claim.income, AllOf(Ge(0.75), Le(4))) << "task " << claim.task;
    EXPECT_GE(claim.second - std::exchange(last_second, claim.second), kMinute) << "task " << claim.task;
  }
  EXPECT_GE(gold_tasks, 3);
}

// The first venue's match ends after baseball, when the next price is the rebirth. Just after the rebirth the
// venue is rebuilt in minutes, so the first match there takes the first rank and pays a quarter of an hour of
// an income that has only begun to grow: still less than swimming, the new sport.
TEST_F(Pace, NoMatchPaysMoreThanTheNextNewSportOrRebirthUpToSwimming) {
  options.fps = 10;
  StartAsIs();
  const AutoplayReport report = RunAutoplay(Game(), 90 * kMinute, "Swimming", /*takes_videos=*/true);
  ASSERT_FALSE(report.milestones.empty());
  ASSERT_EQ(report.milestones.back().first, "Swimming");
  int matches = 0;
  for (const AutoplayReport::Windfall& windfall : report.windfalls) {
    if (windfall.form != "MatchReward") continue;
    ++matches;
    EXPECT_LT(windfall.gold, windfall.nextPrice) << windfall.second / kMinute << " minutes in";
  }
  EXPECT_GE(matches, 2);
}

// The vending machines' gold flies in from a place on screen, as a windfall's does. When the wheel's prize is
// diamonds, the machines' next gold is not booked as the wheel's; when it is gold, each spin is booked once,
// with the prize's minutes of profit rather than with what a machine paid while the wheel turned.
TEST_F(Pace, TheWheelIsBookedWithTheGoldOfItsPrizeAndNothingElse) {
  options.fps = 10;
  Start();
  auto& content = const_cast<DRContent&>(GameEntry::DataTableMgr().DrContent());
  content.Vendingtime = {1, 2};
  auto& wheel = const_cast<DRTurntable&>(*Table<DRTurntable>().GetDataRow(1));
  constexpr int kPrizeMinutes = 30;
  for (const PrizeKind kind : {PrizeKind::Diamonds, PrizeKind::Gold}) {
    for (std::size_t sector = 0; sector < wheel.Type.size(); ++sector) {
      const bool is_kind = wheel.Type[sector] == static_cast<int>(kind);
      wheel.TypeWeight[sector] = is_kind ? 1 : 0;
      if (is_kind && kind == PrizeKind::Gold) wheel.GoldNum[sector] = kPrizeMinutes;
    }
    GameEntry::SettingMgr().Day.Set("TurntableCount", 0);
    // The profit only grows, and a machine pays a small part of a minute of it.
    const double profit = GameEntry::SportsMgr().GetAllMinuteProfit();
    const AutoplayReport report = RunAutoplay(Game(), 2 * kMinute, {}, /*takes_videos=*/true);
    ASSERT_EQ(report.videos.at("Turntable"), content.TurntableTimesPerDay);
    int booked = 0;
    for (const AutoplayReport::Windfall& windfall : report.windfalls) {
      if (windfall.form != "Turntable") continue;
      ++booked;
      EXPECT_GE(windfall.gold, kPrizeMinutes * profit) << windfall.second;
    }
    EXPECT_EQ(booked, kind == PrizeKind::Gold ? content.TurntableTimesPerDay : 0);
  }
}

TEST(WindfallSummary, GivesTheFewestAndMostMinutesOfIncomeAndTheLargestShareOfTheNextPriceByForm) {
  const std::vector<AutoplayReport::Windfall> windfalls = {
      {"InvestorPanel", 10, 300, 100, 1e6},
      {"Turntable", 20, 50, 100, 1e3},
      {"InvestorPanel", 30, 100, 200, 200},
      {"InvestorPanel", 40, 900, 100, 0},  // after the last rebirth
  };
  const auto summary = SummarizeWindfalls(windfalls);
  ASSERT_EQ(summary.size(), 2u);
  const WindfallSummary& investor = summary.at("InvestorPanel");
  EXPECT_EQ(investor.count, 3);
  EXPECT_DOUBLE_EQ(investor.fewestMinutes, 0.5);
  EXPECT_DOUBLE_EQ(investor.mostMinutes, 9);
  EXPECT_DOUBLE_EQ(investor.largestShare, 0.5);
  EXPECT_DOUBLE_EQ(summary.at("Turntable").fewestMinutes, 0.5);
  EXPECT_DOUBLE_EQ(summary.at("Turntable").largestShare, 0.05);
}

}  // namespace
}  // namespace fh
