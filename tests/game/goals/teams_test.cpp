/*
 * Follows a sports team through hiring, training and the daily cup, mostly by tapping through the
 * forms. A test stores a team in the save before the game starts, plays, and moves the wall clock
 * for rests, trainings and new days. The cup's stage and the team's training depend on that clock,
 * so after each jump the game gets a moment to notice. What the forms did is then read from the
 * live settings.
 */
#include <set>

#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/goals/competition_test.h"
#include "game/goals/teams/sport_team_match_mgr_component.h"
#include "game/goals/teams/team_roster.h"
#include "game/goals/teams/team_training.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {
namespace {

using namespace testing;
using TimeUtility::kDaySeconds;

// The sports' codes as the team settings and the team table hold them.
constexpr int kBasketball = 2;
constexpr int kFootball = 6;
constexpr int kTennis = 7;

class Teams : public CompetitionTest {
 protected:
  // The settings of the running game. StoreTeam writes to the save instead, and so belongs before
  // Start().
  static SportTeamGroupSetting& Group() { return Saved().SportTeamGroup; }
  static SportTeamSetting& Team() { return Group().Teams.at(0); }
  static SportTeamMatchStage Stage() { return GameEntry::SportTeamMatchMgr().MatchStage(); }

  // One that has this much of every ability.
  SportTeamSetting& StoreTeam(int ability, int sport = kBasketball) {
    Stored().SportTeamGroup.UnlockDay = 1;
    SportTeamSetting& team = Stored().SportTeamGroup.Teams.emplace_back();
    team.SportType = sport;
    team.TeamRank = 1;
    for (const TeamAbility each : kAllAbilities) AbilityOf(team, each) = ability;
    return team;
  }

  void Open(std::string_view button, std::string_view form) {
    // Pop-ups over the main screen would keep the button from being tapped, and a form left open
    // is closed here as well.
    ClearScreen();
    Tap(button);
    ASSERT_TRUE(WaitForForm(form));
  }
  void OpenTeams() { Open("m_Yundongyuan", "SportTeam"); }
  void OpenCup() { Open("m_SportMatchBtn", "SportMatch"); }

  // Moves the wall clock, and lets the schedule and the forms notice.
  void Pass(double seconds) {
    Away(seconds);
    Wait(2.5);
  }

  void Train(std::string_view button) {
    Tap("trainBtn");
    Tap(button);
    Wait(0.5);
  }

  // From the bracket and back to it. True for a win.
  bool PlayMatch() {
    Tap("vsBtn");
    // Looks at four moments of the match, two seconds apart, because its screen changes while it
    // plays.
    for (int look = 0; look < 4; ++look) {
      Wait(2);
      ExpectNoScreenProblems();
    }
    EXPECT_TRUE(WaitUntil([] { return IsShown("OnClickContinue"); }));
    // Read before the tap below, which leaves the result behind.
    const bool has_won = IsShown("vectory");
    Tap("OnClickContinue");
    Tap("SportMatchVs/closeBtn");
    Wait(0.5);
    return has_won;
  }

  void PlayCup() {
    OpenCup();
    // The order matters: a loss ends the loop at once, and after a win the stage tells whether
    // that was the final. Only between two rounds is there a rest to wait out.
    while (PlayMatch() && Stage() != SportTeamMatchStage::MatchFinished)
      Pass(SportTeamMatchMgrComponent::kRestSeconds);
  }
};

// One pass of the loop is one day: the cup until it is won or lost, its result, one training for
// each of the five abilities, and a restart a day later.
TEST_F(Teams, DayByDayATeamIsHiredTrainsLosesAndWinsCupsRisesInRankAndRaisesTheProfit) {
  Start();
  const auto profit = [] { return GameEntry::SportsMgr().GetOneProfit(SportEnum::Basketball); };
  // Taken before there is a team, as the base for the cups' bonus at the end.
  const double profit_without_cups = profit();
  OpenTeams();
  Tap("unlockBtn");
  ASSERT_THAT(Group().Teams, SizeIs(1));
  EXPECT_THAT(AnalyticsEvents("gt_team"), ElementsAre(R"({"teamid":"1","birth_lev":"1"})"));
  const int strength = Total(AbilitiesOf(Team()));

  int days = 0, defeats = 0;
  // Ends with the rise to rank 2. The limit of 12 days keeps a team that never rises from playing
  // for ever.
  for (; Team().TeamRank == 1 && days < 12; ++days) {
    PlayCup();
    defeats += Group().IsDefeat;
    // The same button leads to the bracket while the cup runs and to the result once it is over.
    Open("m_SportMatchBtn", "SportMatchResult");
    EXPECT_EQ(IsShown("guanjun"), !Group().IsDefeat);
    OpenTeams();
    EXPECT_FALSE(IsShown("m_SportMatchBtn"));
    for (const char* button : {"fangyuBtn", "peiheBtn", "nailiBtn", "suduBtn", "jingongBtn"}) {
      Train(button);
      Pass(TeamTraining::kSeconds);
    }
    Restart(kDaySeconds);
  }

  EXPECT_GT(defeats, 0);
  // Five trainings a day give one point each, so three days would add 15.
  EXPECT_EQ(Total(AbilitiesOf(Team())), strength + 5 * days);
  EXPECT_EQ(Team().TeamRank, 2);
  EXPECT_EQ(Team().TeamRankStar, 1);
  EXPECT_EQ(Team().GoldCup, 4);
  EXPECT_EQ(Team().MatchCount, days);
  // The bonus has reached 40% here, and each silver cup adds 5% more: with two of them the profit
  // is 1.5 times the first one, and the form says 50%.
  EXPECT_NEAR(profit() / profit_without_cups, 1.4 + 0.05 * Team().SliverCup, 1e-5);
  Open("m_honorBtn", "Honor");
  EXPECT_EQ(TextOf("Honor/desc"), fmt::format("Income bonus {}%", 40 + 5 * Team().SliverCup));
}

TEST_F(Teams, HiringNeedsPlacesAndGoldAndCupsRotateOneStepANewDay) {
  Start();
  const auto hire = [](int sport) { return TeamRoster::Hire(*Table<DRTeamInformation>().GetDataRow(sport)); };
  Saved().GetSportSetting(SportEnum::Football)->m_SportNum = 5;
  // The places are there but the gold is not. Below, tennis has the gold but not the places.
  EXPECT_FALSE(hire(kFootball));
  Saved().Common.goldcoin = 1e30;
  EXPECT_FALSE(hire(kTennis));
  Saved().GetSportSetting(SportEnum::Tennis)->m_SportNum = 5;
  EXPECT_TRUE(hire(kFootball));
  // A sport has one team, so a second hiring is refused in spite of gold and places.
  EXPECT_FALSE(hire(kFootball));
  Wait(1.5);
  EXPECT_TRUE(hire(kTennis) && hire(kBasketball));

  std::vector<int> turns;
  // After five days away the cup still moves on by one sport, from tennis to basketball, and not
  // by five. The sports take turns in the order of their hiring.
  for (const int days : {1, 5, 1, 1}) {
    turns.push_back(Group().MatchType);
    std::set<int> logos(Group().MatchTeamLogogs->begin(), Group().MatchTeamLogogs->end());
    EXPECT_THAT(logos, ElementsAre(1, 2, 3, 4, 5, 6, 7));
    Pass(days * kDaySeconds);
  }
  EXPECT_THAT(turns, ElementsAre(kFootball, kTennis, kBasketball, kFootball));
  // A clock set back by a month closes the cup.
  Pass(-30 * kDaySeconds);
  EXPECT_EQ(Stage(), SportTeamMatchStage::Close);
}

TEST_F(Teams, AVideoTrainingCountsOnlyWhenItStartsAndTheTenthIsTheLast) {
  StoreTeam(10);
  Stored().SevenActivity.IsOpen = true;
  Start();
  // Nine of the day's ten trainings are used, so the next one is the last.
  Team().TrainFreeCount = 5;
  Team().TrainAdCount = 4;
  OpenTeams();
  Game().SetVideoMode(VideoMode::Fail);
  Train("suduAdBtn");
  EXPECT_FALSE(TeamTraining::IsRunning(Team()));
  // Both counters are meant to be zero, and one sum checks the two.
  EXPECT_EQ(Team().TrainCount + Saved().SevenActivity.GetTrainCount(kBasketball), 0);

  Game().SetVideoMode(VideoMode::Succeed);
  Tap("suduAdBtn");
  Wait(1);
  // Counted at the start, before the training time has passed. The event's capacity, 5 * 10 = 50,
  // does not hold the new point yet either.
  EXPECT_EQ(Saved().SevenActivity.GetTrainCount(kBasketball), 1);
  EXPECT_THAT(AnalyticsEvents("gt_team_train"),
              ElementsAre(R"({"teamid":"1","train_time":"1","TotalCapacity":"50"})"));
  Pass(TeamTraining::kSeconds);
  EXPECT_EQ(Team().TeamSpeed, 11);
  EXPECT_ANY_THROW(Game().Tap("trainBtn"));
  // The rule holds below the form too: a direct call is refused like the button.
  EXPECT_FALSE(TeamTraining::Start(Team(), TeamAbility::Speed));
}

TEST_F(Teams, NoTrainingLosesItsPointAndDiamondsOnlyBuyTimeThatIsLeft) {
  StoreTeam(10);
  Stored().Common.diamond = 45;
  Start();
  OpenTeams();
  Train("jingongBtn");
  Tap("speedUpBtn");
  EXPECT_EQ(Team().TeamAttck, 11);
  // Skipping the rest of a training costs 20 diamonds here, 45 - 20 = 25.
  EXPECT_EQ(Saved().Common.diamond, 25);

  // Its time is up, and the schedule has not seen that yet.
  Train("fangyuBtn");
  // Moving the start back by a whole training ends it without a tick of the schedule.
  Team().TrainTime -= TeamTraining::kSeconds;
  EXPECT_FALSE(TeamTraining::SpeedUp(Team()));
  // Starting the next training first credits the finished one; otherwise its point would be lost.
  EXPECT_TRUE(TeamTraining::Start(Team(), TeamAbility::Endurance));
  EXPECT_EQ(Team().TeamDefense, 11);
  EXPECT_EQ(Saved().Common.diamond, 25);
}

TEST_F(Teams, AFinalAcrossMidnightCountsForItsOwnCup) {
  SportTeamSetting& stored = StoreTeam(99);
  // Rank and star begin at 3 and must still be 3 after the cup is won.
  stored.TeamRank = stored.TeamRankStar = 3;
  StoreTeam(1, kTennis);
  Start();
  OpenCup();
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(PlayMatch());
    // Between two rounds the team rests, and the button cannot be tapped.
    EXPECT_ANY_THROW(Game().Tap("vsBtn"));
    Pass(SportTeamMatchMgrComponent::kRestSeconds);
  }
  // Reaching the final already earns a silver cup, which the win then turns into a gold one.
  EXPECT_EQ(Team().SliverCup, 1);
  Tap("vsBtn");
  Wait(2);
  Back();
  // The final is still being played when the day ends.
  Away(TimeUtility::GetTodayLeftSeconds());
  ASSERT_TRUE(WaitUntil([] { return IsShown("vectory"); }));

  EXPECT_THAT((std::array{Team().GoldCup, Team().SliverCup, Team().TeamRank, Team().TeamRankStar}),
              ElementsAre(1, 0, 3, 3));
  // The new day's cup goes to the second team and starts from its first round.
  EXPECT_EQ(Group().MatchType, kTennis);
  EXPECT_EQ(Group().MatchStage, 1);
  EXPECT_EQ(Stage(), SportTeamMatchStage::Match);
}

TEST_F(Teams, ATieIsAWinAndALossEndsTheCup) {
  StoreTeam(0);
  Start();
  // The first opponent gets zeros, like the player's team. The tie carries the team into the
  // second round, where it loses.
  Group().MatchTeams->front() = {};
  PlayCup();
  EXPECT_THAT(AnalyticsEvents("gt_match"),
              ElementsAre(R"({"teamid":"1","match_time":"1"})", R"({"teamid":"1","ranking":"2"})"));
  EXPECT_FALSE(IsShown("vsBtn"));
  EXPECT_FALSE(IsFormOpen("AlwaysPanel"));
  Open("m_SportMatchBtn", "SportMatchResult");
  EXPECT_TRUE(IsShown("loseText"));
  EXPECT_TRUE(IsFormOpen("AlwaysPanel"));
}

TEST_F(Teams, ALockedLogoCannotBeConfirmedAndNoRivalSharesTheChosenOne) {
  StoreTeam(10);
  Start();
  OpenTeams();
  Tap("teamItem/OnClickLogoBtn");
  Tap("SportTeamLogo/logoItem[5]");
  EXPECT_TRUE(IsShown("unlockCondition"));
  EXPECT_ANY_THROW(Game().Tap("sureButton"));
  Tap("SportTeamLogo/logoItem[4]");
  Tap("sureButton");
  EXPECT_EQ(Team().TeamLogo, 3);
  // The fourth item is logo 3. The seven rivals share what is left of 0 to 7, including the logo
  // that the player gave up.
  EXPECT_THAT(*Group().MatchTeamLogogs, UnorderedElementsAre(0, 1, 2, 4, 5, 6, 7));
}

class TeamsInLanguage : public Teams, public WithParamInterface<std::pair<const char*, int>> {};

TEST_P(TeamsInLanguage, NoFormHasAScreenProblem) {
  // The language is set before Start(), so that the game comes up in it.
  options.language = GetParam().first;
  StoreTeam(99, GetParam().second);
  Start();
  const auto look_after = [this](std::string_view button) {
    SCOPED_TRACE(button);
    Tap(button);
    Wait(1);
    ExpectNoScreenProblems();
  };
  ClearScreen();
  look_after("m_Yundongyuan");
  const std::pair<const char*, const char*> team_forms[] = {
      {"trainBtn", "SportTeamTrain"},
      {"OnClickLogoBtn", "SportTeamLogo"},
      {"SportTeam/OnClickHonorBtn", "Honor"},
      {"OnClickTeamIntroduceBtn", "SportTeamIntroduce"}};
  for (const auto& [button, form] : team_forms) {
    look_after(button);
    EXPECT_TRUE(IsShown(form)) << button;
    Back();
  }
  // A team of 99 wins the whole cup, which brings up the forms for the rank that are looked at
  // next.
  PlayCup();
  ExpectNoScreenProblems();
  look_after("OnClickRankContinueBtn");
  look_after("OnClickDuanweiContinueBtn");
  ClearScreen();
  look_after("m_SportMatchBtn");
}

INSTANTIATE_TEST_SUITE_P(All, TeamsInLanguage,
                         Values(std::pair{"en", kBasketball}, std::pair{"zh-Hans", kFootball},
                                std::pair{"zh-Hant", kTennis}, std::pair{"ja", kFootball},
                                std::pair{"ko", kTennis}));

}  // namespace
}  // namespace fh
