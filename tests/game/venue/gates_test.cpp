/*
 * Checks the lines at the gates: who joins them, how long the head waits, what a ticket brings in,
 * and how the gate form sells levels and new gates. The fixture reaches a line through the gate's
 * art object and puts customers straight into it, so a test need not wait for arrivals. What is
 * stored before the start decides which gates are open and at which level. Expected rates come
 * from the game's own tables.
 */
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/venue_rows.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/venue/busy/busy_mgr_component.h"
#include "game/venue/gates/gate.h"
#include "game/venue/gates/gate_art_mgr.h"
#include "game/venue/gates/gate_line_up_point.h"
#include "game/venue/road_test.h"
#include "playtest/measures.h"

namespace fh {
namespace {

class Gates : public RoadTest {
 protected:
  static LineUpPoint& Line(int gate) { return GateArtMgr::GetGate(gate)->Line(); }
  static float TableRate(int lv) { return Table<DRGateData>().GetDataRow(lv)->MinVolume; }

  Ref<Customer> Waiting(int gate) {
    const Ref<Customer> customer = Standing(Street());
    // ASSERT_TRUE cannot stand in a function that returns a value, so a refusal fails the test but
    // does not stop it.
    EXPECT_TRUE(Line(gate).ForcePushCustomer(customer));
    return customer;
  }
};

TEST_F(Gates, AFasterGateEarnsMoreAndItsCardSpeedsItUp) {
  Stored().GateGroup.openedGates = {{.ID = 1, .lv = 1}, {.ID = 2, .lv = 9}};
  Start();
  const double ticket = GateMgr().GetTicketPrice();
  const float all = GateMgr().GetMinAllVolume();
  ASSERT_GT(ticket, 0);
  // With a ticket of 10 and rates of 6 and 12 a minute, the profit is 180 a minute.
  EXPECT_DOUBLE_EQ(GateMgr().GetTicketMinuteProfit(), ticket * (TableRate(1) + TableRate(9)));

  GameEntry::CardMgr().SetUpgrade(CardId::GateVolume);
  // The coefficient is in percent: 20 gives a factor of 1.2.
  const float bonus = 1 + GameEntry::CardMgr().GetEffectCoefficient(CardId::GateVolume) / 100;
  ASSERT_GT(bonus, 1);
  EXPECT_FLOAT_EQ(GateMgr().GetMinVolume(2), TableRate(9) * bonus);
  EXPECT_FLOAT_EQ(GateMgr().GetMinAllVolume(), all * bonus);
  EXPECT_EQ(GateMgr().GetMinVolume(3), 0);
  EXPECT_EQ(GateMgr().GetUpgradePrice(7), 0);
}

TEST_F(Gates, TheHeadWaitsItsTimePaysOnceAndTheLineMovesUp) {
  StartQuiet();
  const double before = Gold();
  const Ref<Customer> first = Waiting(1);
  const double began = Time::Now();
  const Ref<Customer> second = Waiting(1);

  ASSERT_TRUE(WaitUntil([&] { return Gold() != before; }));
  // The rate is per minute, so at 12 a minute the head waits 5 seconds.
  EXPECT_NEAR(Time::Now() - began, 60 / TableRate(1), 0.1);
  ASSERT_TRUE(WaitUntil([&] { return LockerMgr().CheckOccupyLocker(first); }));
  // Gold is compared after the first customer has a locker, so a second charge on the way would
  // show. The second customer must still be waiting then, or its ticket would be in the sum too.
  EXPECT_EQ(Gold(), before + std::round(GateMgr().GetTicketPrice()));
  EXPECT_EQ(second->lineUpIndex, 0);
  EXPECT_THAT(Line(1).LineupCustomers(), testing::ElementsAre(second));
}

TEST_F(Gates, TheWaitingCircleIsDrawnOverTheHeadOfTheLine) {
  StartQuiet();
  Game().Look("Gate1", 90);
  Waiting(1);
  Wait(1);
  // The triangle count tells whether the circle was really drawn, which being active does not
  // prove. It must fall once the circle is switched off.
  const int with_circle = TakeShot(Game(), profile / "with.png").triangles;
  RequireActive("WaitingCircle").SetActive(false);
  EXPECT_LT(TakeShot(Game(), profile / "without.png").triangles, with_circle);
}

TEST_F(Gates, NewcomersTakeTheShortestLineAndLeaveAFullOneWithoutPaying) {
  Stored().GateGroup.AddOpenedGate(2);
  StartQuiet();
  // Both lines are empty here, and the tie goes to gate 1.
  EXPECT_EQ(GateMgr().ChooseGate()->Id(), 1);
  const Ref<Customer> late = Standing(Line(1).GetLineUpEnterPoint());
  Waiting(1);
  EXPECT_EQ(GateMgr().ChooseGate()->Id(), 2);

  while (!Line(1).LineUpIsFull()) Waiting(1);
  Line(1).GoTo(late);
  EXPECT_TRUE(WaitUntil([] { return IsShown("AngryEffect"); }, 2));
  // The wait ends at either outcome, gone or inside. The next line tells them apart, so a customer
  // who slips in fails the test without waiting for the timeout.
  EXPECT_TRUE(WaitUntil([&] { return !late || late->Position().x < JustInside().x + 1; }));
  EXPECT_FALSE(late);
}

TEST_F(Gates, ALineOutlivesACustomerWhoVanishesInIt) {
  StartQuiet();
  const Ref<Customer> head = Waiting(1);
  const Ref<Customer> middle = Waiting(1);
  const Ref<Customer> last = Waiting(1);
  // The two are hidden while still in the line, and the last can be served just if the line gets
  // past them.
  EntityExtension::TryHideEntity(head->entityID);
  EntityExtension::TryHideEntity(middle->entityID);
  EXPECT_TRUE(WaitUntil([&] { return LockerMgr().CheckOccupyLocker(last); }));
}

TEST_F(Gates, AGrownVenueOpensWithFullLinesThatTheRushLetsThrough) {
  Stored().SportGroup.m_OpenedSports.push_back(SportEnum::Basketball);
  Stored().GateGroup.AddOpenedGate(2);
  // Start and not StartQuiet, which sets the gates' StartTime far back and so ends the rush this
  // test is about.
  Start();
  Step(3);
  const int queued = 2 * Line(1).GetLineUpMaxNum();
  EXPECT_EQ(GateMgr().GetAllWaitNum(), queued);
  EXPECT_TRUE(IsShown("Gate1/m_SpeedUp"));
  EXPECT_FALSE(IsShown("Gate3/m_SpeedUp"));
  EXPECT_TRUE(WaitUntil([&] { return Customers().CustomerInCount >= queued; }, 10));
}

TEST_F(Gates, TheBusyTimeRunsWhileTheLineStaysLong) {
  Stored().GateGroup.openedGates[0].lv = 20;
  StartQuiet();
  // The line is topped up frame by frame because its head keeps leaving. Of the 12 seconds more
  // than 9 must count as busy.
  for (const double until = Time::Now() + 12; Time::Now() < until; Step()) {
    if (!Line(1).LineUpIsFull()) Waiting(1);
  }
  EXPECT_GT(GameEntry::BusyMgr().GateBusyTime(), 9);
  Line(1).Clear();
  Wait(2.1);
  EXPECT_EQ(GameEntry::BusyMgr().GateBusyTime(), 0);
}

TEST_F(Gates, ThePlayerUpgradesAndInstallsByTapsAndFindsItAllAgain) {
  Stored().Common.goldcoin = 1e12;
  StartQuiet();
  Visit("Gates(Clone)", "GatePanel");
  // Both prices are read before the taps, because afterwards GetUpgradePrice(1) asks about the
  // next level.
  const double price = GateMgr().GetUpgradePrice(1) + GateMgr().GetUnlockPrice(2);
  Tap("GatePanel/m_BtnText");
  Tap("GatePanel/m_BtnText[2]");
  EXPECT_EQ(Gold(), 1e12 - price);
  EXPECT_EQ(TextOf("GatePanel/m_LvText"), "2");
  EXPECT_TRUE(IsShown("Gate2/m_ShowObj"));
  EXPECT_THAT(
      AnalyticsEvents("enterence"),
      testing::ElementsAre(R"({"door_index":"1","door_lev":"2","birth_lev":"0","btn_pos":"upgrade"})",
                           R"({"door_index":"2","door_lev":"1","birth_lev":"0","btn_pos":"install"})"));

  // The third needs a second sport, whatever the gold.
  ASSERT_GE(Gold(), GateMgr().GetUnlockPrice(3));
  EXPECT_TRUE(IsShown("GatePanel/m_UnlockInstallText"));
  EXPECT_FALSE(GateMgr().Install(3));
  ExpectNoScreenProblems();
  Tap("GatePanel/m_CloseBtn");
  EXPECT_TRUE(WaitUntil([] { return !IsFormOpen("GatePanel"); }));

  Restart();
  EXPECT_EQ(GateMgr().GetLv(1), 2);
  EXPECT_TRUE(IsShown("Gate2/m_ShowObj"));
  EXPECT_TRUE(IsShown("Gate3/m_HideObj"));
}

TEST_F(Gates, AButtonFollowsTheWalletAndSellsNothingAtTheLastLevel) {
  Stored().GateGroup.openedGates = {{.ID = 1, .lv = 24}};
  StartQuiet();
  Visit("Gates(Clone)", "GatePanel");
  // Without enough gold the button cannot be tapped, and Game().Tap throws; the price stays on
  // show.
  EXPECT_ANY_THROW(Game().Tap("GatePanel/m_BtnText"));
  EXPECT_TRUE(IsShown("GatePanel/m_BtnText/m_Price"));

  // Far more than the level costs, so that it is the end of the table and not the wallet that
  // stops the button.
  Gold() = 100 * GateMgr().GetUpgradePrice(1);
  Hold("GatePanel/m_BtnText", 1);
  EXPECT_EQ(GateMgr().GetLv(1), Table<DRGateData>().MaxIdDataRow()->Id);
  EXPECT_TRUE(IsShown("GatePanel/m_BtnText/m_DisableText"));
  EXPECT_FALSE(GateMgr().Upgrade(1));
}

TEST_F(Gates, WithEveryGateInstalledTheFormOffersSixUpgradesAndALongLineLooksBusyWithinASecond) {
  Stored().GateGroup.openedGates = {{.ID = 1}, {.ID = 2}, {.ID = 3}, {.ID = 4}, {.ID = 5}, {.ID = 6}};
  StartQuiet();
  Visit("Gates(Clone)", "GatePanel");
  const std::string upgrade = GameEntry::LocalizationMgr().GetString("Upgrade");
  for (int row = 1; row <= kGateCount; ++row) {
    const std::string nth = fmt::format("[{}]", row);
    EXPECT_EQ(TextOf("GatePanel/m_IndexText" + nth), std::to_string(row));
    EXPECT_EQ(TextOf("GatePanel/m_BtnTypeText" + nth), upgrade) << row;
  }
  EXPECT_FALSE(IsShown("GatePanel/m_IndexText[7]"));

  const auto sprite = [](int row) -> const Sprite& {
    return RequireActive(fmt::format("GatePanel/m_WaitImg[{}]", row)).Require<Image>().GetSprite();
  };
  // Row 2 serves as the yardstick: nobody is put in its line, so once row 1 looks busy the two
  // sprites differ.
  ASSERT_TRUE(sprite(1) == sprite(2));
  // One short of the limit, which is 4: three must look the same as none, and the fourth tips it.
  for (int i = 0; i < GateMgrComponent::kBusyWaitNum - 1; ++i) Waiting(1);
  Wait(1.1);
  EXPECT_EQ(TextOf("GatePanel/m_WaiteNumText"), std::to_string(GateMgrComponent::kBusyWaitNum - 1));
  EXPECT_TRUE(sprite(1) == sprite(2)) << "three are no crowd";
  Waiting(1);
  Wait(1.1);
  EXPECT_EQ(TextOf("GatePanel/m_WaiteNumText"), std::to_string(GateMgrComponent::kBusyWaitNum));
  EXPECT_FALSE(sprite(1) == sprite(2));
}

}  // namespace
}  // namespace fh
