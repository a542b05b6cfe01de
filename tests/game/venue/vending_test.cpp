/*
 * Starts the game on a stored venue and checks how many vending machines stand open, how one deals
 * with a short queue and what a filling pays. Tests that need a certain stage write it through
 * Stored() before Start(), then read the outcome from the running game through GameEntry. Payments
 * are watched as GoldUpdateEventArgs: an event that carries a position counts as a filling, the
 * others only move the running total.
 */
#include "game/venue/vending/vending.h"

#include <limits>

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/second_common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/wallet_events.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/game_test.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/customers/customer_mgr_component.h"
#include "game/venue/vending/vending_mgr_component.h"

namespace fh {
namespace {

using VendingMachines = GameTest;

TEST_F(VendingMachines, ThereIsOneMoreForEveryThreeSports) {
  // The pairs follow sports divided by three and rounded up: 3 gives 1, 4 gives 2 and 10 gives 4.
  // Three and four lie on the two sides of a step.
  for (const auto& [sports, machines] : {std::pair{3, 1}, {4, 2}, {10, 4}}) {
    Stored().Common.RebronLv = 7;
    Stored().SportGroup.m_OpenedSports.assign(kAllSports.begin(), kAllSports.begin() + sports);
    Start();
    EXPECT_EQ(std::ssize(Vending::OpenedVendings()), machines);
    // Ends this round's game, so that the next round can store other sports and start on them.
    Quit();
  }
}

TEST_F(VendingMachines, OneServesTwoCustomersInTurnAndRefusesAThird) {
  Start();
  const Vec3 tap = Vending::OpenedVendings().at(0)->CustomerPoint().Position();
  const auto& everyone = GameEntry::CustomerMgr().NormalCustomer();
  const std::size_t first = everyone.size();
  // The offsets put the three about 2.8, 3.6 and 4.5 from the point, the first one nearest.
  for (int i = 0; i < 3; ++i) GameEntry::CustomerMgr().CreateCustomer(tap + Vec3{2 + i, 0, 2});
  Step(2);
  // The list is held by reference and so shows the new customers; its last three entries are the
  // ones sent below.
  ASSERT_GE(everyone.size(), first + 3);

  std::vector<int> done;
  for (int i = 0; i < 3; ++i) {
    const bool is_taken =
        GameEntry::VendingMgr().GoTo(everyone[everyone.size() - 3 + i], [&done, i](Ref<Customer> user) {
          done.push_back(i);
          GameEntry::CustomerMgr().GoOutFromOutSide(user);
        });
    EXPECT_EQ(is_taken, i < 2);
  }
  ASSERT_TRUE(WaitUntil([&] { return done.size() == 3; }));
  // The refused customer's callback runs too, and before the others: 2 comes first, then 0 and 1
  // in the order in which they asked.
  EXPECT_THAT(done, testing::ElementsAre(2, 0, 1));
}

TEST_F(VendingMachines, EachFillingPaysItsMinutesOfProfitByItself) {
  Stored().Arrow.m_Lv = 60;
  Start();
  const DRContent& content = GameEntry::DataTableMgr().DrContent();
  const CommonSetting& wallet = GameEntry::SettingMgr().Common;
  double total = wallet.goldcoin;
  double filling = 0;
  GameEntry::Event().Subscribe<GoldUpdateEventArgs>(Vending::OpenedVendings().at(0).Get(),
                                                    [&](const auto& change) {
                                                      // An event carries the new total, so a payment is
                                                      // the difference from the last one. With 100 known,
                                                      // 103 without a position moves the total, and 153
                                                      // with one makes a filling of 50.
                                                      if (change.m_Position) filling = change.m_Gold - total;
                                                      total = change.m_Gold;
                                                    });

  // Each payment overwrites the last, so after two fillings the figure is still that of one, not
  // their sum.
  ASSERT_TRUE(WaitUntil([&] { return wallet.collectVending == 2; }, 2 * content.Vendingtime[1]));
  Step();
  const double minutes = filling / GameEntry::SportsMgr().GetSportMinuteProfit(SportEnum::Arrow);
  EXPECT_GE(minutes, content.Vendingnum[0]);
  EXPECT_LE(minutes, content.Vendingnum[1]);
}

// A damaged save can hold the largest count; collecting goes on without counting past it.
TEST_F(VendingMachines, CollectingAtTheLargestCountKeepsIt) {
  Stored().Arrow.m_Lv = 60;
  // One below the limit: the first filling reaches it and the second would overflow the int.
  Stored().Common.collectVending = std::numeric_limits<int>::max() - 1;
  Start();
  // Counted from the events, because the saved count stands still at its limit and cannot show the
  // second filling.
  int fillings = 0;
  GameEntry::Event().Subscribe<GoldUpdateEventArgs>(Vending::OpenedVendings().at(0).Get(),
                                                    [&](const auto& change) {
                                                      if (change.m_Position) ++fillings;
                                                    });
  const DRContent& content = GameEntry::DataTableMgr().DrContent();
  ASSERT_TRUE(WaitUntil([&] { return fillings == 2; }, 2 * content.Vendingtime[1]));
  EXPECT_EQ(GameEntry::SettingMgr().Common.collectVending, std::numeric_limits<int>::max());
}

TEST_F(VendingMachines, ItsCardRaisesEveryFilling) {
  Stored().Arrow.m_Lv = 60;
  Stored().SecondCommon.upgradeLv[std::to_string(CardId::VendingGold)] = 3;
  Start();
  constexpr float kMinutes = 0.05f;
  // Equal bounds take the chance out of the roll, so that the card's factor is the one unknown
  // left in the payment.
  const_cast<DRContent&>(GameEntry::DataTableMgr().DrContent()).Vendingnum = {kMinutes, kMinutes};
  double total = GameEntry::SettingMgr().Common.goldcoin;
  double filling = 0;
  GameEntry::Event().Subscribe<GoldUpdateEventArgs>(Vending::OpenedVendings().at(0).Get(),
                                                    [&](const auto& change) {
                                                      if (change.m_Position) filling = change.m_Gold - total;
                                                      total = change.m_Gold;
                                                    });

  ASSERT_TRUE(
      WaitUntil([&] { return filling > 0; }, 2 * GameEntry::DataTableMgr().DrContent().Vendingtime[1]));
  // Dividing by the profit and the minutes leaves the factor: a payment of profit * 0.05 * 1.5
  // would give 1.5.
  const double paid = filling / GameEntry::SportsMgr().GetSportMinuteProfit(SportEnum::Arrow) / kMinutes;
  EXPECT_NEAR(paid, GameEntry::CardMgr().BonusFactor(CardId::VendingGold), 0.01);
}

}  // namespace
}  // namespace fh
