/*
 * Buys levels, places, time levels and coaches for a sport, partly through the upgrade forms and
 * partly through SportUpgrades, and checks that both agree. Most tests store a level and a large
 * sum, start the game and open the archery form; later changes to the live settings reach the form
 * after a short wait. The rest covers what hangs on a purchase or on the form: the camera, the
 * main task, analytics, milestones, the seven days and the tutorial flag.
 */
#include "engine/drawing/camera.h"
#include "engine/ui/canvas.h"
#include "framework/data_nodes/data_node_component.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/second_common_setting.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/tables/goal_rows.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/progression/progression_test.h"
#include "game/progression/upgrade/sport_upgrades.h"
#include "game/sports/building/base_sport.h"

namespace fh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kSingleForm[] = "SingleSportUpgradePanel";
constexpr char kGroupForm[] = "MultiSportUpgradePanel";
// Far above the prices met here, so that a refusal in these tests has some other cause than the
// wallet.
constexpr double kRiches = 1e30;

class SportUpgrade : public ProgressionTest {
 protected:
  void OpenArchery() { Visit("ArrowSport/clickEventer", kSingleForm); }

  // Writes the archery level and the gold itself, so a test that needs other stored values sets
  // them before this call.
  void StartAtArchery(int level) {
    Stored().Arrow.m_Lv = level;
    Stored().Common.goldcoin = kRiches;
    Start();
    OpenArchery();
  }

  // Switching a tab takes input away for a moment; a tap sent before it returns would be lost.
  void OpenTab(std::string_view button) {
    Tap(button);
    ASSERT_TRUE(WaitUntil(TakesInput, 1));
  }

  // A camera rect over the whole screen contains this point, and one cut down to make room for the
  // form does not.
  static bool IsHalfScreen() { return !Rig().Camera().rect.Contains({0.5f, 0.25f}); }
  static bool Flag(std::string_view node) { return GameEntry::DataNode().GetBool(node); }

  // Made with the fixture, before the game starts, so it may be asked for prices or profits only
  // after the start.
  const SportUpgrades archery{SportEnum::Arrow};
};

TEST_F(SportUpgrade, APurchaseTakesItsPriceRaisesTheProfitAndIsRefusedACoinShort) {
  // Pointers to members let one loop run the same checks on three kinds of purchase: how to price
  // it, how to buy it and which number it raises.
  struct Case {
    Offer (SportUpgrades::*offer)() const;
    bool (SportUpgrades::*buy)() const;
    int SportBaseSetting::*level;
  };
  Start();
  for (const Case& purchase :
       {Case{&SportUpgrades::Level, &SportUpgrades::BuyLevel, &SportBaseSetting::m_Lv},
        Case{&SportUpgrades::Place, &SportUpgrades::BuyPlace, &SportBaseSetting::m_SportNum},
        Case{&SportUpgrades::TimeLevel, &SportUpgrades::BuyTimeLevel, &SportBaseSetting::m_TimeLv}}) {
    // Price, investment and profit are read anew in each round, as the purchase before has changed
    // them.
    const double price = (archery.*purchase.offer)().price;
    const double invested = Saved().Arrow.m_Value;
    const double profit = archery.MinuteProfit();
    // A single coin short must change nothing, while the exact price below must be enough and
    // leave zero.
    Gold() = price - 1;
    EXPECT_FALSE((archery.*purchase.buy)());
    EXPECT_EQ(Saved().Arrow.*purchase.level, 1);

    Gold() = price;
    EXPECT_TRUE((archery.*purchase.buy)());
    EXPECT_EQ(Saved().Arrow.*purchase.level, 2);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Saved().Arrow.m_Value, invested + price);
    EXPECT_GT(archery.MinuteProfit(), profit);
  }
}

TEST_F(SportUpgrade, NothingIsSoldAtOrBeyondTheEndOfATable) {
  StartAtArchery(1);
  const DataTableMgrComponent& tables = GameEntry::DataTableMgr();
  Saved().Common.diamond = 100000;
  // Hires until refused, which finds the last coach level without naming it. The diamonds have to
  // outlast the table, or the loop would end at an empty purse instead.
  while (archery.BuyProfitCoach()) {
  }
  const int last_coach = Saved().ArrowCoach.m_ProfitImproveLv;
  // 0 stands at the end of each table and 1 a step past it, where a lookup of the next row must
  // not go wrong either.
  for (const int beyond : {0, 1}) {
    Saved().Arrow.m_Lv = tables.GetMaxLv(SportEnum::Arrow) + beyond;
    Saved().Arrow.m_SportNum = tables.GetSportEquipmentMaxNum(SportEnum::Arrow) + beyond;
    Saved().Arrow.m_TimeLv = tables.GetTotalTimeLv(SportEnum::Arrow) + beyond;
    Saved().ArrowCoach.m_ProfitImproveLv = last_coach + beyond;
    // The chain stops at the first purchase that succeeds, so all four are tried exactly when all
    // are refused.
    EXPECT_FALSE(archery.BuyLevel() || archery.BuyPlace() || archery.BuyTimeLevel() ||
                 archery.BuyProfitCoach());
    Wait(0.6);
    EXPECT_EQ(TextOf("m_UpgradeNumBtn/m_DisableText"), "MAX");
    EXPECT_EQ(TextOf("m_UpgradeTimeBtn/m_DisableText"), "MAX");
  }
  OpenTab("m_CoachBtn2");
  EXPECT_FALSE(CanPress("m_ProfitBtn"));
}

TEST_F(SportUpgrade, HoldingBuysLevelsUntilANewStageIsShownOffAndTheFormStaysMeanwhile) {
  StartAtArchery(1);
  // The first level of the next stage is one above the last of this one: 9 + 1 = 10, the level the
  // analytics event reports.
  const int next_stage = GameEntry::DataTableMgr().GetDRSportStage(SportEnum::Arrow)->MaxLv + 1;
  EXPECT_EQ(TextOf("m_NextLvStageText"), fmt::format("Lv. {}", next_stage));

  // The hold lasts longer than the purchases do: buying must stop by itself at the new stage
  // although the button is still down and the gold is plentiful.
  Hold("m_UpgradeBtn", 2.2);
  EXPECT_EQ(Saved().Arrow.m_Lv, next_stage);
  EXPECT_EQ(TextOf("m_LvText"), fmt::format("Lv. {}", next_stage));
  EXPECT_THAT(AnalyticsEvents("gym_upgrade"),
              ElementsAre(R"({"gym_lv":"10","gym_name":"Arrow","birth_lev":"0","gym_step":"2"})"));
  // The first main task asks for archery levels, and each level bought counts.
  const MainTaskMgr& tasks = *MainTaskMgr::Instance();
  ASSERT_EQ(std::pair(tasks.Current()->Type, tasks.Current()->BuildId),
            std::pair(static_cast<int>(MainTaskType::SportLevel), SportNumber(SportEnum::Arrow)));
  // Progress is the level over the number needed, capped at 1 for when the stage starts beyond the
  // goal.
  EXPECT_FLOAT_EQ(tasks.GetProgress(),
                  std::min(1.f, static_cast<float>(next_stage) / tasks.Current()->NeedNum));
  EXPECT_EQ(tasks.CanGetCur(), next_stage >= tasks.Current()->NeedNum);

  // The camera has arrived but the show is not over, so the button is still blocked, though not
  // greyed.
  ASSERT_TRUE(WaitUntil([] { return !Rig().IsMove(); }));
  ASSERT_FALSE(CanPress("m_UpgradeBtn"));
  EXPECT_FALSE(InheritedBy(*FindActive("m_UpgradeBtn")).isGrey) << "it would say that the level is too dear";
  EXPECT_TRUE(IsShown("m_UpgradeBtn/m_Price"));
  // Neither the close button nor the back key may shut the form during the show.
  Game().Tap("m_CloseBtn");
  Back();
  EXPECT_TRUE(IsFormOpen(kSingleForm));

  Wait(2);
  Settle();
  EXPECT_TRUE(CanPress("m_UpgradeBtn"));
  EXPECT_EQ(TextOf("m_ProfitText"), ToUString(archery.MinuteProfit()) + "/min");
  Tap("m_CloseBtn");
  EXPECT_FALSE(IsFormOpen(kSingleForm));
  EXPECT_THAT(AnalyticsEvents("gym_upgrade_close"),
              ElementsAre(R"({"gym_name":"Arrow","gym_lev":"10","gym_step":"2","gym_num":"1",)"
                          R"("gym_time_lv":"1","birth_lev":"0"})"));
  // The flag stays off because the player could still afford the next level; the test that leaves
  // with an empty wallet expects the opposite.
  EXPECT_FALSE(Saved().Guide.IsADDouble);
}

TEST_F(SportUpgrade, APlaceWaitsForItsLevelAndThenStandsInTheVenue) {
  Stored().Arrow.m_SportNum = 2;
  StartAtArchery(4);
  EXPECT_EQ(TextOf("m_NumConditionText"), "Needs Lv. 5");
  EXPECT_FALSE(CanPress("m_UpgradeNumBtn"));
  // The rule is kept by the purchase itself and not just by the button, and money is no obstacle
  // here.
  EXPECT_FALSE(archery.BuyPlace());

  Tap("m_UpgradeBtn");
  EXPECT_FALSE(IsShown("m_NumConditionObj"));
  Tap("m_UpgradeNumBtn");
  ASSERT_TRUE(WaitUntil(TakesInput, 1));
  // The two stored places and the new one.
  EXPECT_EQ(Sports().GetSport(SportEnum::Arrow)->OpendSportPoints().size(), 3u);
}

TEST_F(SportUpgrade, APlacesPanelSaysSoInWordsWhileGuestsAreTheLimit) {
  Stored().Arrow.m_SportNum = 9;
  Stored().Marketing.m_Lv = 1;
  StartAtArchery(100);
  // A snapshot taken under the stored reputation. After Marketing is raised the flow has to be
  // asked for again.
  const GuestFlow guests = archery.Guests();
  ASSERT_TRUE(guests.AreGuestsTheLimit());
  EXPECT_EQ(TextOf("m_GuestsLimitText"),
            fmt::format("Guests are the limit: {}/min arrive, these places could serve {}/min. Reputation in "
                        "the Office brings more.",
                        ToUString(guests.arriving), ToUString(guests.servable)));
  ExpectNoScreenProblems();

  Saved().Marketing.m_Lv = GameEntry::MarketingMgr().GetMaxLv();
  Wait(0.6);
  ASSERT_FALSE(archery.Guests().AreGuestsTheLimit());
  EXPECT_FALSE(IsShown("m_GuestsLimitText"));
}

TEST_F(SportUpgrade, TheButtonsFollowTheWalletAndLeavingPoorTellsTheTutorial) {
  StartAtArchery(90);
  Gold() = 0;
  // The form takes in a changed wallet within this time, not in the same frame.
  Wait(0.6);
  EXPECT_FALSE(CanPress("m_UpgradeBtn"));
  EXPECT_EQ(TextOf("m_UpgradeBtn/m_Text"), ToUString(Sports().GetUpgradePrice(SportEnum::Arrow)));
  Gold() = Sports().GetUpgradePrice(SportEnum::Arrow);
  Wait(0.6);
  EXPECT_TRUE(CanPress("m_UpgradeBtn"));
  // Emptied again before closing, since it is the wallet at that moment that decides the flag.
  Gold() = 0;
  Wait(0.6);
  Tap("m_CloseBtn");
  EXPECT_TRUE(Saved().Guide.IsADDouble);
}

TEST_F(SportUpgrade, TheLevelLimitAsksForARebirthAndPutsTheTipInTheButtonsPlace) {
  StartAtArchery(299);
  // One level is left below the limit, so the hold buys it and the next attempt brings up the
  // question instead of a purchase.
  Hold("m_UpgradeBtn", 1);
  ASSERT_TRUE(WaitForForm("Sure"));
  EXPECT_EQ(Saved().Arrow.m_Lv, 300);
  EXPECT_THAT(Milestones(), ElementsAre("mu2sak"));
  Tap("Sure/OnClickCanel");
  EXPECT_FALSE(IsShown("m_UpgradeBtn"));
  // This button has taken the place of the upgrade button and asks the same question again.
  Tap("m_RebornBtn");
  EXPECT_TRUE(WaitForForm("Sure"));
}

TEST_F(SportUpgrade, AMilestoneBelongsToOneRebirthLevelAndLevel100OpensTheSevenDays) {
  Stored().Common.RebronLv = 2;
  StartAtArchery(49);
  Tap("m_UpgradeBtn");
  EXPECT_EQ(Saved().Arrow.m_Lv, 50);
  // Level 50 reports no milestone at rebirth level 2.
  EXPECT_THAT(Milestones(), IsEmpty());
  // Two purchases from 98: the first reaches 99 and opens nothing, the second reaches 100.
  Saved().Arrow.m_Lv = 98;
  archery.BuyLevel();
  EXPECT_FALSE(Saved().SevenActivity.IsOpen);
  archery.BuyLevel();
  EXPECT_TRUE(Saved().SevenActivity.IsOpen);
}

TEST_F(SportUpgrade, CoachesCostDiamondsMultiplyTheProfitAndSurviveACrash) {
  Stored().Common.diamond = 215;
  StartAtArchery(1);
  OpenTab("m_CoachBtn2");
  const double profit = archery.MinuteProfit();
  Tap("m_ProfitBtn");
  Tap("m_TimeBtn");
  // The first profit coach adds 20% and the time coach doubles the rate, so together they give 2.4
  // times the profit.
  EXPECT_NEAR(archery.MinuteProfit() / profit, 1.2 * 2, 1e-6);
  EXPECT_EQ(TextOf("m_ProfitProcess"), "20% >> +40%");
  EXPECT_EQ(TextOf("m_TimeBtn/m_DisableText"), "Hired");
  EXPECT_FALSE(archery.BuyTimeCoach());
  EXPECT_THAT(AnalyticsEvents("gym_coach"),
              ElementsAre(R"({"gym_name":"Arrow","coach_pos":"profit","coach_lev":"1"})",
                          R"({"gym_name":"Arrow","coach_pos":"time","coach_lev":"1"})"));
  // The profit coach cost 10 and this one 100: 215 - 10 - 100 = 105.
  EXPECT_EQ(AnalyticsEvents("gt_cost_item").back(),
            R"({"method":"coach_time","item_num":"100","item_left":"105"})");

  Step();
  Kill();
  // StartAtArchery would write its own level and gold into the save first, and this start has to
  // find what the killed game left.
  StartAsIs();
  EXPECT_EQ(Saved().Common.diamond, 105);
  EXPECT_EQ(Saved().ArrowCoach.m_ProfitImproveLv, 1);
  EXPECT_EQ(Saved().ArrowCoach.m_TimeImproveLv, 1);
}

TEST_F(SportUpgrade, AGiftedCoachShowsAsForSaleForASecondWithInputOff) {
  Stored().ArrowCoach.m_TimeImproveLv = 1;
  Start();
  GameEntry::DataNode().SetData(Constant::Game::GrowGiftTip, true);
  // Opened without OpenArchery, whose wait for the camera would use up the second under test.
  Sports().ShowUpgradeForm(SportEnum::Arrow);
  ASSERT_TRUE(WaitUntil([] { return IsFormOpen(kSingleForm); }));
  // The coach is already hired in the save, yet for the first second the form shows the price. The
  // checks fall at 0.8 and 1.1 seconds.
  Wait(0.8);
  EXPECT_EQ(TextOf("m_TimeBtn/m_Text"), "100");
  EXPECT_FALSE(TakesInput());
  Wait(0.3);
  EXPECT_EQ(TextOf("m_TimeBtn/m_DisableText"), "Hired");
  EXPECT_TRUE(TakesInput());
  EXPECT_FALSE(Flag(Constant::Game::GrowGiftTip));
}

TEST_F(SportUpgrade, TheFamousAthleteCanBeWonOnlyDuringTheSevenDays) {
  Start();
  GameEntry::DataNode().SetData(Constant::Game::SevenActivityTip, true);
  OpenArchery();
  const auto expect_button = [&](std::string_view text, bool can_press) {
    Wait(0.6);
    EXPECT_EQ(TextOf("m_FamousGetBtn"), text);
    EXPECT_EQ(CanPress("m_FamousGetBtn"), can_press);
  };
  expect_button("Not available", false);
  Saved().SevenActivity.IsOpen = true;
  // Moving the first day back by six makes today the seventh and last day; one more makes it the
  // eighth.
  Saved().SevenActivity.FirstDay -= 6;
  expect_button("Win her", true);
  Saved().SevenActivity.FirstDay -= 1;
  expect_button("Not available", false);
  // Owning her takes precedence over the period, which is over by now.
  Saved().Famouses.Famouses.push_back({SportNumber(SportEnum::Arrow)});
  expect_button("On your team", false);
}

TEST_F(SportUpgrade, PagingKeepsTheHalfScreenAndClosingGivesBackThePlayersView) {
  Stored().SportGroup.m_OpenedSports = {SportEnum::Arrow, SportEnum::Basketball};
  Stored().SecondCommon.upgradeLv["1"] = 2;
  Start();
  Game().Look("ArrowSport/clickEventer", 150);
  OpenArchery();
  EXPECT_FALSE(CanPress("m_LeftBtn"));
  EXPECT_FALSE(IsShown("cardNode"));

  Tap("m_RightBtn");
  // Checked before the second form has opened, so the view may not jump back to full screen
  // between the two.
  EXPECT_TRUE(IsHalfScreen());
  ASSERT_TRUE(WaitForForm(kGroupForm));
  Settle();
  EXPECT_EQ(TextOf("m_TitleText"), "Basketball");
  EXPECT_EQ(TextOf("cardNum"), "1/2");
  EXPECT_FALSE(CanPress("m_RightBtn"));
  EXPECT_TRUE(Flag(Constant::DataNode::IsSwitchingSportVenue));

  Back();
  EXPECT_FALSE(IsHalfScreen());
  // The distance chosen with Look before the visit, not that of either sport.
  EXPECT_EQ(Rig().distance, 150);
  EXPECT_FALSE(Flag(Constant::DataNode::IsSwitchingSportVenue));
}

TEST_F(SportUpgrade, PagingAwayEndsTheShowOfANewStage) {
  Stored().SportGroup.m_OpenedSports = {SportEnum::Arrow, SportEnum::Basketball};
  StartAtArchery(9);
  // From level 9 this purchase starts the show of the stage that begins at 10, and the next tap
  // leaves in the middle of it.
  Tap("m_UpgradeBtn");
  Tap("m_RightBtn");
  ASSERT_TRUE(WaitForForm(kGroupForm));
  const Vec3 basketball_view = Rig().CameraOffset();
  // Long enough for a show that was still running to pull the camera away from basketball.
  Wait(3);
  EXPECT_EQ(Rig().CameraOffset(), basketball_view);
}

}  // namespace
}  // namespace fh
