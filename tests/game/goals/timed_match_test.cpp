/*
 * Runs the timed match through its cycle: an interval, a window in which the player may enter for
 * a fee, the match, and a reward that depends on how far the profit has grown. The tests mostly
 * wait on the match manager's state, tap through its forms and measure the gold. Customers keep
 * paying meanwhile, so gold is compared over short moments or with some tolerance.
 */
#include "framework/forms/ui_form.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/second_common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/goals/competition_test.h"
#include "game/goals/match/match_mgr_component.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/forms/ugui_form.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/cards/card_mgr_component.h"

namespace fh {
namespace {

class TimedMatch : public CompetitionTest {
 protected:
  static MatchMgrComponent& Mgr() { return GameEntry::MatchMgr(); }

  void WaitForEntryWindow() {
    // Each look first closes the pop-ups that came up during the long wait, and then reads the
    // state.
    ASSERT_TRUE(WaitUntil([this] { return DismissPopUp(), Mgr().State() == MatchState::Show; }, 700));
    ClearScreen();
  }

  void Enter() {
    WaitForEntryWindow();
    Tap("m_MatchBtn");
    Tap("Match/okButton");
  }

  void OpenReward() {
    const double match_seconds = GameEntry::DataTableMgr().DrContent().Matchtime;
    // The match lasts as long as the table says; 20 seconds are added for the change of state.
    ASSERT_TRUE(WaitUntil([] { return Mgr().State() == MatchState::Reward; }, match_seconds + 20));
    ClearScreen();
    Tap("m_MatchBtn");
    ASSERT_TRUE(WaitForForm("MatchReward"));
  }

  // Customers pay all the time, so only what is done at once can be measured.
  static double GoldGainedBy(const Action& action) {
    const double before = Saved().Common.goldcoin;
    action();
    return Saved().Common.goldcoin - before;
  }
};

TEST_F(TimedMatch, BeginsOnlyOnceBasketballIsBuilt) {
  Stored().SportGroup.m_OpenedSports = {SportEnum::Arrow};
  Start();
  const auto is_open = [this] { return DismissPopUp(), Mgr().State() == MatchState::Show; };
  // Without basketball the window stays shut for longer than the interval that is measured below.
  EXPECT_FALSE(WaitUntil(is_open, 200));
  Saved().SportGroup.m_OpenedSports.push_back(SportEnum::Basketball);
  // The interval counts from the building of the court: nothing within 175 seconds, then the
  // window by 205. Time spent without the court does not shorten it.
  EXPECT_FALSE(WaitUntil(is_open, 175));
  EXPECT_TRUE(WaitUntil(is_open, 30));
}

TEST_F(TimedMatch, TheWindowWaitsForAnOpenFeeFormAndShortGoldCannotEnter) {
  Start();
  WaitForEntryWindow();
  Tap("m_MatchBtn");
  ASSERT_TRUE(WaitForForm("Match"));
  ExpectNoScreenProblems();
  Saved().Common.goldcoin = 0;
  EXPECT_FALSE(Mgr().Enter(Mgr().MakeOffer()));
  // Longer than the window lasts. The open form holds it, so the state must not change under the
  // player's eyes.
  Wait(MatchMgrComponent::SHOW_TIME + 5);
  EXPECT_EQ(Mgr().State(), MatchState::Show);

  Back();
  // Once the form is gone, the window that is overdue closes within moments.
  Wait(1.5);
  EXPECT_EQ(Mgr().State(), MatchState::Interval);
  EXPECT_FALSE(IsShown("m_MatchBtn"));
  EXPECT_EQ(CameraActionMgr::Instance()->CanInputCount(), 0);
}

TEST_F(TimedMatch, EnteringByTapTakesTheFeeThatTheFormShows) {
  Start();
  WaitForEntryWindow();
  Tap("m_MatchBtn");
  ASSERT_TRUE(WaitForForm("Match"));
  // The prize shown is what the rank named beside it pays.
  EXPECT_EQ(TextOf("rewardLabel"), "Second Prize at this income");
  const MatchOffer offer = Mgr().MakeOffer();
  EXPECT_EQ(offer.reward, Mgr().GetRewardCoin(2));
  const double fee = offer.fee;
  const double gained = GoldGainedBy([&] { Tap("Match/okButton"); });
  EXPECT_EQ(Mgr().State(), MatchState::Matching);
  // The fee leaves at once, but customers may pay during the taps, hence the 5%.
  EXPECT_NEAR(gained, -fee, fee * 0.05);
}

TEST_F(TimedMatch, RankFollowsTheGrowthWithoutDoubleIncomeAndCardsChangeFeeAndReward) {
  Stored().SecondCommon.upgradeLv = {{"26", 2}, {"32", 2}};
  Start();
  const MatchOffer offer = Mgr().MakeOffer();
  EXPECT_NEAR(offer.fee, MinuteProfit() / 3 * GameEntry::CardMgr().DiscountFactor(CardId::MatchCost), 0.01);
  // Makes sure that the card takes something off; with a factor of 1 the line above would prove
  // nothing.
  EXPECT_LT(offer.fee, MinuteProfit() / 3);

  // Double income raises the profit by more than half, which would count as growth of over 0.3 and
  // give rank 3. The rank has to leave it out and stay at 4.
  Saved().ADSetting.dueTime = TimeUtility::Current() + 1000;
  ASSERT_GT(MinuteProfit(), offer.minuteProfit * 1.5);
  EXPECT_EQ(Mgr().GetCurrentRank(), 4);
  Saved().ADSetting.dueTime = 0;

  std::vector<int> ranks{4};
  // `lv` is the live level, so each pass raises the profit a little, until the first rank is
  // reached.
  for (int& lv = Saved().GetSportSetting(SportEnum::Basketball)->m_Lv; ranks.back() > 1 && lv < 300; ++lv) {
    const double growth = MinuteProfit() / offer.minuteProfit - 1;
    const int rank = Mgr().GetCurrentRank();
    // Each limit passed takes one off the rank: growth of 0.5 gives 3, growth of 2.5 gives 2 and
    // growth of 3.2 gives 1.
    EXPECT_EQ(rank, 4 - (growth > 0.3) - (growth > 2) - (growth > 3)) << growth;
    if (rank != ranks.back()) ranks.push_back(rank);
  }
  EXPECT_THAT(ranks, testing::ElementsAre(4, 3, 2, 1));
  for (const auto& [rank, minutes] : {std::pair{1, 5}, {2, 3}, {3, 2}, {4, 1}})
    EXPECT_DOUBLE_EQ(Mgr().GetRewardCoin(rank), MinuteProfit() * minutes);
}

TEST_F(TimedMatch, PaysOnceHoweverOftenItIsClosedAndRemembersTheRank) {
  Stored().SecondCommon.upgradeLv = {{"26", 2}};
  Start();
  Enter();
  // During the match the button gives a tip and does not open the entry form again.
  Tap("m_MatchBtn");
  ASSERT_TRUE(WaitForForm("Tip"));
  // Raised after entering, so that it counts as growth during the match.
  Saved().GetSportSetting(SportEnum::Basketball)->m_Lv = 200;
  OpenReward();
  ExpectNoScreenProblems();
  EXPECT_EQ(TextOf("rankText"), "First Prize");
  EXPECT_FALSE(IsShown("lastRankText"));  // there is no last time on a first try

  auto& form = *FindUIForm(UIFormId::MatchReward)->LogicAs<UGuiForm>();
  // Five minutes of profit for the first rank. The card's bonus comes on top when the reward is
  // paid; GetRewardCoin does not include it.
  const double reward = MinuteProfit() * 5 * GameEntry::CardMgr().BonusFactor(CardId::MatchReward);
  EXPECT_NEAR(GoldGainedBy([&] { form.CloseForm(true); }), reward, 1);
  // The same form is closed a second time, and not a single coin may follow.
  EXPECT_EQ(GoldGainedBy([&] { form.CloseForm(true); }), 0);
  EXPECT_EQ(Saved().Match.LastRank, 1);
  EXPECT_TRUE(Saved().Match.HasFinished);
  EXPECT_FALSE(IsShown("m_MatchBtn"));
}

TEST_F(TimedMatch, OnlyAWatchedVideoDoublesTheReward) {
  Stored().Match.LastRank = 3;
  Stored().Match.HasFinished = true;
  Start();
  Enter();
  OpenReward();
  EXPECT_EQ(TextOf("lastRankText"), "Third Prize");
  Game().SetVideoMode(VideoMode::Fail);
  Tap("videoDoubleBtn");
  Wait(1);
  // A failed video leaves the reward unclaimed, and the player can try again.
  EXPECT_EQ(Mgr().State(), MatchState::Reward);

  Game().SetVideoMode(VideoMode::Succeed);
  const double gained = GoldGainedBy([this] {
    Tap("videoDoubleBtn");
    Wait(0.5);
  });
  // The fourth rank's reward, one minute of profit, times the video's multiple.
  const double multiple = GameEntry::DataTableMgr().DrContent().Campaign;
  ASSERT_GT(multiple, 1);
  // With a multiple of 2 and 600 a minute, the gain must lie between 1199 and 1800. The room above
  // is for customers who pay during the half second.
  EXPECT_GE(gained, multiple * MinuteProfit() - 1);
  EXPECT_LT(gained, (multiple + 1) * MinuteProfit());
  EXPECT_FALSE(IsFormOpen("MatchReward"));
}

TEST_F(TimedMatch, StartingTheCycleAgainDropsARunningMatch) {
  Start();
  Enter();
  ASSERT_EQ(Mgr().State(), MatchState::Matching);
  Wait(30);
  // The new interval has to outlast what was left of the old match. If that still ran on, its end
  // would change the state within the 170 seconds.
  Mgr().StartMatch();
  EXPECT_FALSE(WaitUntil([] { return Mgr().State() != MatchState::Interval; }, 170));
}

}  // namespace
}  // namespace fh
