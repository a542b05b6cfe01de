/*
 * Plays the chain of main tasks in a running game: what moves a task on, what claiming pays, where
 * a task leads the player and what a save keeps. Most tests start the game, report progress to the
 * chain as the game itself would, claim, and then read the wallet, the main screen or the
 * analytics events. A claim moves the chain on to the next row of the task table, so the current
 * task has to be looked up again after it.
 */
#include <algorithm>
#include <limits>
#include <set>

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/tables/goal_rows.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/foundation/tables/venue_rows.h"
#include "game/game_test.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/progression/administration/administration_mgr_component.h"
#include "game/progression/upgrade/sport_upgrades.h"

namespace fh {
namespace {

class MainTasks : public GameTest {
 protected:
  static MainTaskMgr& Chain() { return *MainTaskMgr::Instance(); }
  // The chain's position is an index into the rows, counted from 0, and not a task's Id. The
  // reference stays with its row when the chain moves on.
  static const DRMainTask& Current() { return Table<DRMainTask>().GetAllDataRows()[Chain().CurrentTask()]; }
  static CommonSetting& Wallet() { return GameEntry::SettingMgr().Common; }

  // Tasks with a BuildId count for one sport alone and go through the overload that names it; the
  // others have no sport to name.
  static void Report(int num) {
    const auto type = static_cast<MainTaskType>(Current().Type);
    if (Current().BuildId > 0) return Chain().Get(type, ToSportEnum(Current().BuildId), num);
    Chain().Get(type, num);
  }
};

TEST_F(MainTasks, OnlyWhatTheCurrentTaskCountsMovesIt) {
  Start();
  ASSERT_EQ(static_cast<MainTaskType>(Current().Type), MainTaskType::SportLevel);
  const int target = Current().NeedNum;
  // The right type with the wrong sport, and then the right sport with the wrong type. Neither may
  // count.
  Chain().Get(MainTaskType::SportLevel, SportEnum::Basketball, target);
  Chain().Get(MainTaskType::SportPlaces, SportEnum::Arrow, target);
  EXPECT_EQ(Chain().GetProgressDes(), "1/" + std::to_string(target));

  // Added together, these two reports would pass the target; as the larger of two totals they stay
  // one short of it.
  Report(target - 1);
  Report(target - 1);
  EXPECT_FALSE(Chain().Claim({}, 1)) << "a level is a total, not an increment";
  Report(target + 5);
  // A lower total that comes later must not take back a goal already reached.
  Report(1);
  EXPECT_TRUE(Chain().CanGetCur());
  EXPECT_TRUE(IsShown("HUDPanel/claimCall"));
  EXPECT_TRUE(IsShown("HUDPanel/m_TaskAchievedTip"));
}

TEST_F(MainTasks, EveryTaskPaysOnceAndTheButtonGoesWithTheLast) {
  Start();
  while (!Chain().CompeleAll()) {
    const DRMainTask& task = Current();
    SCOPED_TRACE(task.Id);
    // A text key shown raw or a placeholder left unfilled would match this.
    EXPECT_THAT(Chain().GetDesCur(), testing::Not(testing::ContainsRegex("MainTask|[{]")));
    Report(task.NeedNum);
    // From an empty wallet, the balance after the claim is the payment itself. No time passes in
    // between, so no other income gets in.
    Wallet().goldcoin = Wallet().diamond = 0;
    ASSERT_TRUE(Chain().Claim({}, 2));
    // `task` still refers to the row just claimed, while Current() would already give the next
    // one.
    EXPECT_EQ(task.RewardType == 1 ? Wallet().goldcoin : Wallet().diamond, 2.0 * task.RewardNum);
  }
  EXPECT_FALSE(Chain().Claim({}, 1));
  EXPECT_EQ(AnalyticsEvents("MainTask").front(), R"({"Finished":"1"})");
  Wait(1);
  EXPECT_FALSE(IsShown("HUDPanel/m_MainTaskNode"));
}

TEST_F(MainTasks, ADoubledRewardDoesNotOverflow) {
  Start();
  constexpr int kLargest = std::numeric_limits<int>::max();
  for (const int reward_type : {MainTaskMgr::kGoldReward, MainTaskMgr::kGoldReward + 1}) {
    // Claim reads the reward from the loaded table, so the row is changed in place. The second
    // pass changes the following task, since the first claim has moved the chain on.
    auto& task = const_cast<DRMainTask&>(Current());
    task.RewardType = reward_type;
    task.RewardNum = kLargest;
    Wallet().goldcoin = 0;
    Wallet().diamond = 0;
    Report(task.NeedNum);
    ASSERT_TRUE(Chain().Claim({}, 2));
    if (reward_type == MainTaskMgr::kGoldReward) {
      EXPECT_EQ(Wallet().goldcoin, 2.0 * kLargest);
    } else {
      // Twice 2147483647 is 4294967294. Gold holds that in full, whereas diamonds stop at
      // 2147483647.
      EXPECT_EQ(Wallet().diamond, kLargest);
    }
  }
}

// The venue is what the tasks before have made it.
TEST_F(MainTasks, EachCanBeDoneWhenItComesAndLeadsToWhereItIsDone) {
  Start();
  SettingMgrComponent& saved = GameEntry::SettingMgr();
  // The live list of built sports: a build task below appends to it, and later tasks are judged by
  // what it holds then.
  std::vector<SportEnum>& built = saved.SportGroup.m_OpenedSports;
  std::set<std::pair<int, int>> visited;
  for (; !Chain().CompeleAll(); Chain().Claim({}, 1)) {
    const DRMainTask& task = Current();
    SCOPED_TRACE(task.Id);
    const SportEnum sport = ToSportEnum(task.BuildId);
    const auto expect_way = [&](std::string_view path) {
      // Opening the form takes time, so a type is visited at most twice: once for building 1 and
      // once for the others.
      if (!visited.emplace(task.Type, task.BuildId == 1).second) return;
      Chain().GetAction();
      EXPECT_TRUE(WaitUntil([&] { return IsShown(path); })) << path;
      Wait(2);
      Back();
      EXPECT_TRUE(WaitUntil([&] { return !IsShown(path); })) << path;
    };
    switch (static_cast<MainTaskType>(task.Type)) {
      case MainTaskType::SportLevel:
        ASSERT_TRUE(saved.SportGroup.IsOpened(sport));
        EXPECT_LE(task.NeedNum, SportUpgrades(sport).LevelLimit());
        expect_way("m_UpgradeNumBtn");
        break;
      case MainTaskType::SportPlaces:
        ASSERT_TRUE(saved.SportGroup.IsOpened(sport));
        EXPECT_LE(task.NeedNum, GameEntry::DataTableMgr().GetSportEquipmentMaxNum(sport));
        expect_way("m_UpgradeNumBtn");
        break;
      case MainTaskType::Gates:
        // The gate's row says how many sports it needs. The venue must have that many by the time
        // the task comes.
        EXPECT_LE(Table<DRGateUnlock>().GetDataRow(task.NeedNum)->UnlockSportNum, std::ssize(built));
        expect_way("GatePanel");
        break;
      case MainTaskType::LockerLevel:
        EXPECT_TRUE(Table<DRLockerData>().HasDataRow(task.NeedNum));
        expect_way("LockerPanel");
        break;
      case MainTaskType::MarketingLevel:
        EXPECT_TRUE(Table<DRMarketingData>().HasDataRow(task.NeedNum));
        expect_way("Administration/m_MarketingPanel");
        break;
      case MainTaskType::BuiltSports:
        // NeedNum names a sport here and is no count. That sport must be the one that the office
        // offers to build.
        ASSERT_EQ(GameEntry::AdminMgr().GetBuildType(ToSportEnum(task.NeedNum)),
                  AdministrationBuildItemType::ToBuild);
        expect_way("Administration/m_BuildPanel");
        built.push_back(ToSportEnum(task.NeedNum));
        break;
      case MainTaskType::RebirthLevel:
        expect_way("RebronPanel");
        ASSERT_EQ(++saved.Common.RebronLv, task.NeedNum);
        // A rebirth leaves only the first sport, so the tasks after it have to build the others
        // again before the check at the end.
        built.resize(1);
        break;
      default: FAIL() << "a task that leads nowhere";
    }
    Report(task.NeedNum);
  }
  EXPECT_EQ(built.size(), kAllSports.size());
  EXPECT_GE(Chain().CurrentTask(), 100);
}

TEST_F(MainTasks, TheRewardFormPaysDoubleOnlyForAWatchedVideo) {
  Start();
  Report(Current().NeedNum);
  Tap("HUDPanel/m_MainTaskNode");
  Tap("TaskReward/BtnClose");
  ASSERT_EQ(Chain().CurrentTask(), 1);

  // Goes on to the first task that offers a video and pays diamonds. Gold also comes in from
  // customers while the test waits, and would blur the sum.
  while (!Chain().CompeleAll() && (!Chain().GetNeedAds() || Chain().PaysGold())) {
    Report(Current().NeedNum);
    Chain().Claim({}, 1);
  }
  ASSERT_FALSE(Chain().CompeleAll());
  // Worked out before the videos: the failed one must add nothing, the watched one twice the
  // reward.
  const int expected = Wallet().diamond + 2 * Current().RewardNum;
  Report(Current().NeedNum);
  Wait(1.1);
  Tap("HUDPanel/m_MainTaskNode");
  Game().SetVideoMode(VideoMode::Fail);
  Tap("TaskReward/adBtn");
  Wait(0.5);
  ExpectNoScreenProblems();
  Game().SetVideoMode(VideoMode::Succeed);
  Tap("TaskReward/adBtn");
  Wait(0.5);
  EXPECT_EQ(Wallet().diamond, expected);
  EXPECT_FALSE(IsShown("TaskReward"));
  // The form counts its own requests on top of those that every video counts.
  EXPECT_EQ(std::ranges::count(AnalyticsEvents("gt_ad_funnel"), R"({"ad_pos_click":"MainTaskDouble"})"), 4);
  // Two taps on the button, but one show: the failed video is not counted as shown.
  EXPECT_THAT(AnalyticsEvents("gt_ad_show"), testing::ElementsAre(R"({"ad_pos":"MainTaskDouble"})"));
}

TEST_F(MainTasks, AGoalReachedBehindAHiddenMainScreenIsStillAnnounced) {
  Start();
  // With the main screen hidden its own tip cannot be seen, so a form announces the goal and
  // closes by itself.
  HUDForm::Instance()->SetVisible(false);
  Report(Current().NeedNum);
  EXPECT_TRUE(WaitForForm("TaskTip"));
  Wait(2);
  EXPECT_FALSE(IsFormOpen("TaskTip"));
}

TEST_F(MainTasks, WhatWasBuiltBeforeCountsAndAKilledGameKeepsTaskAndRewardTogether) {
  Stored().Arrow.m_Lv = 200;
  Start();
  // Level 200 in the save already meets the first task, so it can be claimed without any report.
  ASSERT_TRUE(Chain().Claim({}, 1));
  Kill();
  StartAsIs();
  // Killed before a save, the game forgets the claim and its gold alike. Keeping one without the
  // other would pay twice or not at all.
  EXPECT_EQ(Chain().CurrentTask(), 0);
  EXPECT_EQ(Wallet().goldcoin, Constant::Game::DEFAULT_GOLD);

  ASSERT_TRUE(Chain().Claim({}, 1));
  const double gold = Wallet().goldcoin;
  GameEntry::SettingMgr().Save();
  Kill();
  StartAsIs();
  EXPECT_EQ(Chain().CurrentTask(), 1);
  EXPECT_EQ(Wallet().goldcoin, gold);
}

}  // namespace
}  // namespace fh
