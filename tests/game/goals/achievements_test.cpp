/*
 * Follows achievements from the saved values they measure to the tip, the dot on the goals button
 * and the payment. The tests change the running game's save or call the task managers directly,
 * let the game notice, and then check the main screen, the task form and the analytics events. A
 * paid task leaves the list, so the front of Left() is the next one to work on.
 */
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/team_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/settings/wallet_events.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/goal_rows.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/goals/competition_test.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/goals/tasks/task_mgr_component.h"

namespace fh {
namespace {

using namespace testing;

class Achievements : public CompetitionTest {
 protected:
  // This is the manager's own list, which changes as tasks are paid. A test that needs a task
  // afterwards copies it first.
  static const std::vector<Task>& Left() { return GameEntry::TaskMgr().LeftTaskList(); }

  void OpenForm() {
    ClearScreen();
    Tap("HUDPanel/OnClickTask");
    ASSERT_TRUE(WaitForForm("TaskPanel"));
  }
};

// The values are mostly different from one another, so a kind that reads the wrong field shows up
// as a wrong number.
TEST_F(Achievements, EveryKindReadsItsOwnPartOfTheSavedGame) {
  Start();
  Saved().Common.collectVending = 11;
  Saved().Basketball.m_Lv = Saved().Baseball.m_Lv = 12;
  Saved().Common.GetSportForeverSetting(SportEnum::Baseball).sportedCustomerCount = 14;
  Saved().GateGroup.AddOpenedGate(2);
  Saved().Locker.m_Lv = 16;
  Saved().Common.RebronLv = 4;
  Saved().Marketing.m_Lv = 18;
  Saved().SportTeamGroup.Teams.push_back({.SportType = 2});
  SevenActivitySetting& activity = Saved().SevenActivity;
  std::tie(activity.WatchADCount, activity.MarketingCount, activity.TeamMatchCount, activity.LoginDay) =
      std::tuple(19, 20, 23, 24);
  activity.TeamTrainCountDict["2"] = 21;

  const struct {
    // Some results are not the stored number: a RebronLv of 4 gives 3 for kind 7. Baseball, sport
    // 3, has level 12 but yields 0 for kinds 2, 3 and 15. Kind 16 is unknown and gives -1.
    int kind, sport, value;
  } cases[] = {{1, 0, 11},  {2, 2, 12},  {2, 3, 0},   {2, 11, 0}, {3, 2, 5},  {3, 3, 0},
               {4, 3, 14},  {4, 0, 0},   {5, 0, 2},   {6, 0, 16}, {7, 0, 3},  {8, 0, 18},
               {9, 0, 19},  {10, 0, 20}, {11, 2, 21}, {11, 6, 0}, {12, 2, 1}, {12, 6, 0},
               {13, 0, 23}, {14, 0, 24}, {15, 2, 1},  {15, 3, 0}, {16, 0, -1}};
  for (const auto& [kind, sport, value] : cases) {
    DRTask row;
    std::tie(row.TaskType, row.Parameter1, row.Parameter2) = std::tuple(kind, sport, 12);
    EXPECT_EQ(Task(row).GetValue(), value) << kind << " of " << sport;
    // The shown progress stops at the target while GetValue does not: 14 of 12 reads "12/12".
    EXPECT_EQ(Task(row).GetProcessString(), std::to_string(std::min(value, 12)) + "/12");
    EXPECT_EQ(Task(row).IsAchieve(), value >= 12);
  }
}

TEST_F(Achievements, OneIsAnnouncedOnceAndPaysOnce) {
  Start();
  const Task first = Left().front();
  ASSERT_EQ(first.Type(), TaskType::SportLevel);
  OpenForm();
  // Game().Tap presses at once, while the fixture's Tap would first wait for the button to come
  // within reach. Here the press has to fail, as nothing is achieved yet.
  EXPECT_ANY_THROW(Game().Tap("taskItems/claimBtn"));
  Tap("OnClickClose");

  // The first task asks for a level of Arrow, so this alone fulfils it.
  Saved().Arrow.m_Lv = first.Target();
  EXPECT_TRUE(WaitUntil([] { return IsShown("m_TaskAchievedTip"); }, 3));
  // The achieved task is still unpaid after the restart. If the game had forgotten announcing it,
  // a second task_finish event would follow.
  Restart();
  OpenForm();
  EXPECT_THAT(AnalyticsEvents("task_finish"), ElementsAre(R"({"online_day_num":"1","taskid":"1"})"));
  ExpectNoScreenProblems();

  Tap("taskItems/claimBtn");
  EXPECT_ANY_THROW(Game().Tap("taskItems/claimBtn"));
  Wait(1);
  EXPECT_EQ(TextOf("taskItems/description"), Left().front().GetTaskIntroduce());
  // Kill gives the game no chance to save, so the payment must already have been stored when it
  // was claimed.
  Kill();
  Start();
  // Paying the same id again must change nothing: the diamonds still equal one reward, and one
  // event is on record.
  GameEntry::TaskMgr().SetTaskAchieved(first.Id(), {});
  EXPECT_EQ(Saved().Common.diamond, first.Reward());
  EXPECT_THAT(AnalyticsEvents("gt_get_item"), ElementsAre(HasSubstr(R"("method":"task")")));
}

TEST_F(Achievements, TheGoalsButtonHasADotWhileAnyRewardWaits) {
  Stored().SportGroup.m_OpenedSports = {SportEnum::Arrow};
  Stored().Basketball.m_SportNum = 1;
  Start();
  ClearScreen();
  const auto has_dot = [] { return IsShown("HUDPanel/m_TaskNotification"); };
  Wait(1.5);
  ASSERT_FALSE(has_dot());

  Saved().Arrow.m_Lv = Left().front().Target();
  EXPECT_TRUE(WaitUntil(has_dot, 1.5));
  Wait(10);  // long after the tip has gone
  EXPECT_TRUE(has_dot());
  OpenForm();
  Tap("taskItems/claimBtn");
  Tap("OnClickClose");
  EXPECT_TRUE(WaitUntil([&] { return !has_dot(); }, 1.5));

  const DRMainTask& first = Table<DRMainTask>().GetAllDataRows()[0];
  // Reports the whole needed amount in one go, which completes the first main task. The same dot
  // has to appear for it as for an achievement.
  MainTaskMgr::Instance()->Get(static_cast<MainTaskType>(first.Type), ToSportEnum(first.BuildId),
                               first.NeedNum);
  EXPECT_TRUE(WaitUntil(has_dot, 1.5));
}

TEST_F(Achievements, AllHaveTextsAndTheFormOutlastsThem) {
  Start();
  // Guards the loop below, which would pass without checking anything if the list were empty.
  ASSERT_THAT(Left(), SizeIs(Ge(60)));
  while (!Left().empty()) {
    // Catches a text that still contains "Task", as a raw key would, or a placeholder that was not
    // filled.
    EXPECT_THAT(Left().front().GetTaskIntroduce(), Not(ContainsRegex("Task|[{]")));
    // Takes the front task off the list, which is what ends the loop.
    GameEntry::TaskMgr().SetTaskAchieved(Left().front().Id(), {});
  }
  OpenForm();
  EXPECT_TRUE(IsShown("achievementsDone"));
  EXPECT_FALSE(IsShown("taskItems"));
  ExpectNoScreenProblems();
}

TEST_F(Achievements, TheFormAlsoPaysTheMainTask) {
  Start();
  OpenForm();
  EXPECT_ANY_THROW(Game().Tap("mainTaskItem/claimBtn"));
  const DRMainTask& first = Table<DRMainTask>().GetAllDataRows()[0];
  // The gains collected below are gold, so the check on them makes sense only for a gold reward.
  ASSERT_EQ(first.RewardType, MainTaskMgr::kGoldReward);
  MainTaskMgr::Instance()->Get(static_cast<MainTaskType>(first.Type), ToSportEnum(first.BuildId),
                               first.NeedNum);
  EXPECT_EQ(TextOf("mainTaskItem/rewardText"), ToUString(first.RewardNum));  // as the main screen writes it

  // Every gain of gold, the venue's takings among them: one of them must be the task's reward.
  Referable listener;
  std::vector<double> gains;
  double total = Saved().Common.goldcoin;
  GameEntry::Event().Subscribe<GoldUpdateEventArgs>(&listener, [&](const GoldUpdateEventArgs& change) {
    // The event carries the new total, so a gain is the difference from the one before: 20000
    // followed by 20050 gives 50. The exchange also stores the new total for the next event.
    gains.push_back(change.m_Gold - std::exchange(total, change.m_Gold));
  });
  Tap("mainTaskItem/claimBtn");
  // Lets the queued gold event arrive before the gains are checked.
  Step();
  EXPECT_THAT(gains, Contains(static_cast<double>(first.RewardNum)));
  // Tasks count from 0, so the second is now current, and the open form must already describe it.
  EXPECT_EQ(MainTaskMgr::Instance()->CurrentTask(), 1);
  EXPECT_EQ(TextOf("mainTaskItem/description"), MainTaskMgr::Instance()->GetDesCur());
}

}  // namespace
}  // namespace fh
