/*
 * Plays the seven-day activity from its first day to the summary after its last. Do() brings a
 * task to completion, either by writing the saved value or through the game's own managers, and
 * DoTodaysTasks() repeats it until the task counts as achieved. Tests then claim tasks and point
 * rewards through the form, and move the clock with Restart and Away. Other tests cover the order
 * of claims, the summary form, the listing of tasks and the places that "go" buttons lead to. The
 * diamond totals are worked out from the reward table, so they follow its values.
 */
#include "game/mainscreen/sevendays/seven_days.h"

#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/team_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/reward_rows.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/goals/competition_test.h"
#include "game/goals/tasks/task.h"
#include "game/goals/teams/sport_team_match_mgr_component.h"
#include "game/goals/teams/team_roster.h"
#include "game/goals/teams/team_training.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/mainscreen/popups/pop_form_mgr_component.h"
#include "game/mainscreen/sevendays/go_targets.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {
namespace {

using namespace testing;
using TimeUtility::kDaySeconds;
using TimeUtility::kMinuteSeconds;

// Used both as the team's row in the table and as its id in the roster.
constexpr int kBasketball = 2;

class SevenDayActivity : public CompetitionTest {
 protected:
  // Stores the archery level at which the activity opens. A test that needs it closed lowers the
  // level again before Start.
  SevenDayActivity() { Stored().Arrow.m_Lv = SevenActivitySetting::kOpeningArrowLv; }

  static SevenActivitySetting& Activity() { return Saved().SevenActivity; }
  static bool HasArcher() { return GameEntry::SportsMgr().FamousDict.contains(SportEnum::Arrow); }

  // Adds up the table's diamonds for both ends and all between: (2, 5) takes rows 2, 3, 4 and 5.
  // Each id must exist, since the row is used unchecked.
  static int DiamondsOfRewards(int first, int last) {
    int diamonds = 0;
    for (int id = first; id <= last; ++id)
      diamonds += Table<DRSevenActivityPointReward>().GetDataRow(id)->DiamonReward;
    return diamonds;
  }

  void OpenForm() {
    ClearScreen();
    Tap("m_SevenActivityBtn");
    ASSERT_TRUE(WaitForForm("SevenActivity"));
  }

  // Taps the claimable point reward, if there is one.
  bool ClaimReward() {
    // False means nothing can be claimed now, which lets callers loop until the rewards run out.
    if (!IsShown("SevenActivity/claimableLook")) return false;
    Tap("SevenActivity/claimableLook");
    Wait(0.5);
    return true;
  }

  // What gold buys is simply given. What takes time, or is limited by the day, goes by the game's rules.
  void Do(const Task& task) {
    const int target = task.Target();
    // Most values are set right at the target. Rebirths need one more, because the level is one
    // ahead of the count: a target of 2 sets level 3.
    switch (task.Type()) {
      case TaskType::VendingCollections: Saved().Common.collectVending = target; break;
      case TaskType::SportLevel: Saved().GetSportSetting(task.Sport())->m_Lv = target; break;
      case TaskType::SportPlaces: Saved().GetSportSetting(task.Sport())->m_SportNum = target; break;
      case TaskType::SportBuilt: Saved().SportGroup.m_OpenedSports.push_back(task.Sport()); break;
      case TaskType::Gates: Saved().GateGroup.AddOpenedGate(task.GetValue() + 1); break;
      case TaskType::LockerLevel: Saved().Locker.m_Lv = target; break;
      case TaskType::Rebirths: Saved().Common.RebronLv = target + 1; break;
      case TaskType::MarketingLevel: Saved().Marketing.m_Lv = target; break;
      case TaskType::TeamHired: TeamRoster::Hire(*Table<DRTeamInformation>().GetDataRow(kBasketball)); break;
      case TaskType::Videos:
        AdsMgr::Instance()->ShowReward(
            "speed", &GameEntry::UI(), [] {}, {}, false);
        break;
      case TaskType::Campaigns: GameEntry::MarketingMgr().BuyActivity(MarketingEnum::Press); break;
      case TaskType::Trainings:
        // Find's result is dereferenced, so the team must have been hired before a training task
        // comes up.
        TeamTraining::Start(*TeamRoster::Find(kBasketball), TeamAbility::Speed);
        break;
      case TaskType::TeamMatches: PlayMatch(); break;
      // Other tasks need no action here. They have to come true through the waits in
      // DoTodaysTasks, or its final check fails.
      default: break;
    }
  }

  static void PlayMatch() {
    // A match is finished only when BeginMatch accepted it, so a call on a day without a match
    // left does nothing.
    if (GameEntry::SportTeamMatchMgr().BeginMatch()) GameEntry::SportTeamMatchMgr().FinishMatch();
  }

  void DoTodaysTasks() {
    constexpr int kMostTries = 10;
    // Far more than anything costs, so no task fails for want of gold.
    Saved().Common.goldcoin = 1e30;
    for (const DRSevenActivityTaskConfig* row : SevenDays::TasksOf(SevenDays::Today())) {
      const Task task(*row);
      // A leftover "Task" or an opening brace would mean a text key or a placeholder that was
      // never filled in. The brace stands in a character class because it is special in a regular
      // expression.
      EXPECT_THAT(task.GetTaskIntroduce(), Not(ContainsRegex("Task|[{]")));
      // Training, campaigns and matches need time, so each try is followed by four minutes away.
      // Ten tries put an end to a task that never comes true.
      for (int tries = 0; tries < kMostTries && !task.IsAchieve(); ++tries) {
        Do(task);
        Away(4 * kMinuteSeconds);
        Wait(1.5);
      }
      EXPECT_TRUE(task.IsAchieve()) << task.GetTaskIntroduce();
    }
    PlayMatch();
  }
};

TEST_F(SevenDayActivity, DayByDayEveryTaskIsDoneAndTheFamousArcherJoins) {
  Start();
  for (int day = 1; day <= SevenDays::kDays; ++day) {
    SCOPED_TRACE(day);
    ASSERT_EQ(SevenDays::Today(), day);
    Wait(1.5);
    DoTodaysTasks();
    OpenForm();
    EXPECT_TRUE(IsShown("m_SevenActivityNotice"));
    EXPECT_EQ(IsShown("futureLook"), day < SevenDays::kDays);
    // The same path works five times because a claimed task moves to the end of the list and the
    // next claimable one takes its place.
    for (int task = 0; task < 5; ++task) Tap("taskList/claimBtn");
    EXPECT_FALSE(IsShown("taskList/claimBtn") || IsShown("dayTabs/notice"));
    ExpectNoScreenProblems();
    while (ClaimReward()) continue;
    ClearScreen();
    EXPECT_FALSE(IsShown("m_SevenActivityNotice"));
    // Lands one hour past midnight on the next day, which the check at the top of the loop relies
    // on.
    Restart(TimeUtility::GetTodayLeftSeconds() + TimeUtility::kHourSeconds);
  }
  // Five tasks on each of seven days. The sixth reward is the archer himself, so the diamonds are
  // those of rewards 1 to 5.
  EXPECT_THAT(Activity().TaskFinished, SizeIs(35));
  EXPECT_EQ(Saved().Common.diamond, DiamondsOfRewards(1, 5));
  EXPECT_TRUE(HasArcher());
  // Watches for five seconds that neither the summary nor the button turns up, as there is nothing
  // left to pay.
  EXPECT_FALSE(WaitUntil([] { return IsShown("SevenReward") || IsShown("m_SevenActivityBtn"); }, 5));
}

TEST_F(SevenDayActivity, RewardsAreClaimedInOrderAndAnOwnedArcherIsNotGivenAgain) {
  Stored().SevenActivity.RewardPoint = 1000;
  // The archer is owned beforehand, so the sixth reward pays its row's diamonds instead and the
  // list of famous athletes keeps its single entry.
  Stored().Famouses.Famouses.push_back({SportNumber(SportEnum::Arrow)});
  Start();
  OpenForm();
  // Points suffice for all six, yet reward 2 is refused while reward 1 is unclaimed.
  EXPECT_TRUE(SevenDays::ClaimReward(2, {}).IsEmpty());
  for (int id = 1; id <= 6; ++id) {
    ASSERT_TRUE(ClaimReward());
    EXPECT_EQ(Saved().Common.diamond, DiamondsOfRewards(1, id));
  }
  EXPECT_FALSE(ClaimReward());
  EXPECT_TRUE(IsShown("SevenActivity"));
  EXPECT_THAT(Saved().Famouses.Famouses, SizeIs(1));
}

TEST_F(SevenDayActivity, TheSummaryPaysWhatWasLeftOnce) {
  Stored().SevenActivity.RewardPoint = 1000;
  Start();
  OpenForm();
  ASSERT_TRUE(ClaimReward());
  Restart(SevenDays::kDays * kDaySeconds);
  ASSERT_TRUE(WaitUntil([] {
    // Other pop-ups may come first and are closed one by one, but the summary must be spared,
    // hence the test before dismissing.
    if (!IsShown("SevenReward")) DismissPopUp();
    return IsShown("SevenReward");
  }));
  ASSERT_TRUE(WaitForForm("SevenReward"));
  // Reward 1 was claimed before the week ended, so the summary owes the diamonds of rewards 2 to
  // 5.
  EXPECT_THAT(TextOf("diamondText"), HasSubstr(std::to_string(DiamondsOfRewards(2, 5))));
  ExpectNoScreenProblems();
  Tap("OnClickContinue");
  Wait(1);
  EXPECT_TRUE(HasArcher());

  // Neither a second summary nor a clock set back into the week pays again.
  ClearScreen();
  GameEntry::PopFormMgr().PushForm(UIFormId::SevenReward);
  Wait(3);
  EXPECT_FALSE(IsShown("SevenReward"));
  GameEntry::PopFormMgr().PushForm(UIFormId::Setting);
  EXPECT_TRUE(WaitForForm("Setting")) << "the queue goes on after a form that closed itself";
  // Seven days forward and three back is a day inside the week. The form opens again, but what the
  // summary paid can't be claimed.
  Restart(-3 * kDaySeconds);
  OpenForm();
  EXPECT_FALSE(ClaimReward());
  EXPECT_EQ(Saved().Common.diamond, DiamondsOfRewards(1, 5));
}

TEST_F(SevenDayActivity, TheButtonWaitsForTheOpeningAndTasksAreListedByWhatCanBeDone) {
  Stored().Arrow.m_Lv = 1;
  Start();
  Wait(1.5);
  EXPECT_FALSE(IsShown("m_SevenActivityBtn"));
  Activity().IsOpen = true;
  // Two restarts of a day each take the activity from day 1 to day 3, whose tasks are listed
  // below.
  for (int day = 1; day < 3; ++day) {
    Wait(1.5);
    Restart(kDaySeconds);
  }
  OpenForm();
  const auto ids = [] {
    std::vector<int> listed;
    for (const DRSevenActivityTaskConfig* task : SevenDays::TasksOf(3)) listed.push_back(task->Id);
    return listed;
  };
  // The visit is done; the match and the training wait for a team.
  EXPECT_THAT(ids(), ElementsAre(31, 35, 32, 34, 33));
  EXPECT_EQ(TextOf("conditionText"), "Hire the basketball team first");
  EXPECT_ANY_THROW(Game().Tap("futureLook"));
  Tap("taskList/claimBtn");
  // Task 31 goes from first to last once claimed, and the others keep their order. Claiming it
  // again fails, as does 32, which isn't achieved.
  EXPECT_THAT(ids(), ElementsAre(35, 32, 34, 33, 31));
  EXPECT_FALSE(SevenDays::ClaimTask(31) || SevenDays::ClaimTask(32));

  Tap("dayTabs");
  EXPECT_EQ(TextOf("taskList/description"), "Visit your venue");
  Tap("taskList/goBtn");
  EXPECT_TRUE(WaitForForm("SingleSportUpgradePanel"));
  EXPECT_FALSE(IsShown("SevenActivity"));
}

TEST_F(SevenDayActivity, EveryGoTargetLeadsToItsPlace) {
  Start();
  // Targets 9 and 17 need a team and are refused until one is hired. Target 10 stays refused even
  // then.
  EXPECT_FALSE(SevenDays::CheckGotBtn(9) || SevenDays::CheckGotBtn(17));
  ASSERT_TRUE(TeamRoster::Hire(*Table<DRTeamInformation>().GetDataRow(kBasketball)));
  EXPECT_TRUE(SevenDays::CheckGotBtn(9) && SevenDays::CheckGotBtn(17) && !SevenDays::CheckGotBtn(10));
  ClearScreen();

  const std::pair<int, const char*> cases[] = {{1, "SingleSportUpgradePanel"},
                                               {5, "MultiSportUpgradePanel"},
                                               {12, "m_BuildPanel"},
                                               {2, "m_BuildPanel"},
                                               {4, "m_RadioBtn"},
                                               {6, "RebronPanel"},
                                               {7, "GatePanel"},
                                               {8, "SportTeam"},
                                               {11, "LockerPanel"},
                                               {17, "SportMatch"}};
  for (const auto& [target, place] : cases) {
    SevenDays::GoTo(target);
    Wait(2);
    EXPECT_TRUE(IsShown(place)) << target;
    // Going to target 16 must also leave the place just reached, so each case is checked for
    // arriving and for leaving.
    SevenDays::GoTo(16);
    Wait(2);
    EXPECT_FALSE(IsShown(place)) << target;
    ClearScreen();
  }
  // Target 3 opens no form, so its arrival shows in the camera's focus.
  SevenDays::GoTo(3);
  EXPECT_TRUE(CameraActionMgr::Instance()->IsFocus());
}

TEST_F(SevenDayActivity, TheArchersPageAndTheActivityLeadToEachOther) {
  Start();
  OpenForm();
  // The second round shows that the way there and back leaves nothing behind that blocks it.
  for (int round = 0; round < 2; ++round) {
    Tap("SevenActivity/OnClickFamousBtn");
    Wait(2);
    Tap("m_FamousGetBtn");
    ASSERT_TRUE(WaitForForm("SevenActivity"));
  }
}

}  // namespace
}  // namespace fh
