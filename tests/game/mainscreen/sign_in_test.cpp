/*
 * Plays the sign-in form in the running game and compares what it shows, pays and reports with the
 * rows of the reward tables. Values put into Stored() before Start are what the game begins with,
 * while Saved() gives the settings of the game that is running. Open taps its way in from the main
 * screen, so no form may cover its button. MoveClock then brings on another day, and the long test
 * alternates the two to pass through both calendars.
 */
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/reward_rows.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/game_test.h"
#include "game/mainscreen/signin/sign_calendar.h"
#include "game/mainscreen/signin/sign_form.h"

namespace fh {
namespace {

using SignCalendar::kDays;

// The longest wait for the banner to vanish by itself; the expectation fails if it is still there
// afterwards.
constexpr double kBannerSeconds = 4;

class SignIn : public GameTest {
 protected:
  SignIn() { options.fps = 20; }

  static SettingMgrComponent& Saved() { return GameEntry::SettingMgr(); }
  static bool IsMarked(int day) { return IsShown(fmt::format("Sign/Day{}/hookedObj", day)); }

  // A failed ASSERT here leaves this function alone, and the calling test runs on.
  void Open() {
    Tap("HUDPanel/m_SignBtnObj");
    ASSERT_TRUE(WaitForForm("Sign"));
  }

  // Without an absence to be paid for.
  void MoveClock(int days) {
    Away(days * TimeUtility::kDaySeconds);
    // Must come between the jump and the steps: the steps would otherwise find a last game time
    // that lies days back.
    Saved().Common.lastGameTime = TimeUtility::Current();
    Step(2);
  }
};

// Both calendars have 28 days, so the loop makes 2 * 28 + 1 = 57 claims, one a day.
TEST_F(SignIn, DayByDayItRunsThroughBothCalendarsAndBeginsAgain) {
  Stored().SportGroup.m_OpenedSports.push_back(SportEnum::Basketball);
  Start();
  int diamonds = 0;
  for (int count = 1; count <= 2 * kDays + 1; ++count) {
    SCOPED_TRACE(count);
    // Days count from 1, so the remainder is taken of count - 1: claim 28 is day 28, while claims
    // 29 and 57 are both day 1.
    const int day = (count - 1) % kDays + 1;
    // Claims after the first calendar read the second table, also the last one, so what begins
    // again is the second calendar and not the welcome gifts.
    const DRSignIn& row =
        count <= kDays ? *Table<DRSignIn>().GetDataRow(day) : *Table<DRSignInWith4Weeks>().GetDataRow(day);
    const SignAward award = SignCalendar::AwardOf(row);
    const double gold = Saved().Common.goldcoin;
    Open();
    EXPECT_EQ(TextOf("Sign/titleText"), count <= kDays ? "Welcome gifts" : "Daily gifts");
    EXPECT_FALSE(IsMarked(day));
    EXPECT_EQ(IsShown("Sign/adBtn"), award == SignAward::Diamonds || award == SignAward::Gold);
    Tap("Sign/signSureButton");
    Wait(0.5);
    diamonds += award == SignAward::Diamonds ? row.AwardParameter : 0;
    ASSERT_EQ(Saved().Common.diamond, diamonds);
    // Diamonds must match the running total exactly. Gold has just a lower bound, which lets other
    // income during the wait pass.
    EXPECT_GE(Saved().Common.goldcoin - gold, award == SignAward::Gold ? row.AwardParameter : 0);
    if (award == SignAward::DoubleProfit) {
      EXPECT_TRUE(IsShown("TiaoFu"));
      // The banner lies over every form and takes no back key, until it passes by itself.
      EXPECT_TRUE(WaitUntil([] { return !IsShown("TiaoFu"); }, kBannerSeconds));
    }

    if (day == 1 || day == SignCalendar::kWeekDays || day == kDays) {
      Open();
      EXPECT_TRUE(IsMarked(1) && IsMarked(day));
      EXPECT_FALSE(IsShown("Sign/signSureButton") || IsShown("Sign/adBtn"));
      // The countdown stands on the day that is claimed next, so day 2 carries it after the claim
      // of day 1 but not after the last day of a week or of the calendar.
      EXPECT_EQ(IsShown("Sign/Day2/timeText"), day == 1);
      ExpectNoScreenProblems();
      Back();
    }
    MoveClock(1);
  }
  std::vector<std::string> tokens;
  // ElementsAre compares the whole list in order, so a day that reported again in the second
  // calendar would fail here.
  for (const HostCall& call : HostCalls("VXEventAdjust"))
    tokens.push_back(call.args.at(0) + " " + call.args.at(4));
  EXPECT_THAT(tokens, testing::ElementsAre("ba8kit signin_day2", "fo5tiv signin_day4", "nu3bax signin_day6",
                                           "ze2mop signin_day7"));
  // The number is the count of claims over both calendars; the day within its calendar would be 1.
  EXPECT_EQ(AnalyticsEvents("gt_signin").back(), R"({"signin_time":"57"})");
  // Reading Stored() after the kill checks what reached the save, not what the running game had in
  // memory.
  Kill();
  EXPECT_TRUE(Stored().Sign.IsDouble && Stored().Sign.IsBasketball);
  EXPECT_EQ(Stored().Basketball.m_SportNum, 10);
}

TEST_F(SignIn, ItsCountdownIsTheTimeToMidnightOrElseTheDaysToWait) {
  Start();
  // Under a day, the fraction of a second is dropped: 3.7 gives 03.
  EXPECT_EQ(SignForm::ConvertTime(5 * 3600 + 4 * 60 + 3.7), "05:04:03");
  // From days on, a part of a day counts as a whole one: 2.5 gives 3.
  EXPECT_EQ(SignForm::ConvertTime(2.5 * TimeUtility::kDaySeconds), "In 3 days");
}

TEST_F(SignIn, OnlyAWatchedVideoDoublesAndNoClockTrickGivesASecondClaim) {
  // Two claims made earlier, so row 3 is due next. The failed video below must leave the count at
  // 2 and the form ready for another try.
  Stored().Sign.SignedCounts = {1, 2};
  Start();
  const int diamonds = Table<DRSignIn>().GetDataRow(3)->AwardParameter;
  Open();
  Game().SetVideoMode(VideoMode::Fail);
  Tap("Sign/adBtn/ad");
  Wait(1);
  EXPECT_EQ(Saved().SignNew.SignedCount, 2);
  Game().SetVideoMode(VideoMode::Succeed);
  Tap("Sign/adBtn/ad");
  Wait(1);
  EXPECT_EQ(Saved().Common.diamond, 2 * diamonds);

  // With the clock set back a day the button is gone, and Claim, called directly, refuses too, so
  // the rule does not rest on the form alone.
  MoveClock(-1);
  Open();
  EXPECT_FALSE(IsShown("Sign/signSureButton"));
  EXPECT_EQ(SignCalendar::Claim(TimeUtility::GetCurrentDays(), false, {}), nullptr);

  // With ads removed the button has a claim part that doubles without a video, and the seven-day
  // activity still counts it as one watched. One day back and two forward is the day after the
  // last claim, so row 4 is due. The form is still open from before.
  Saved().ADSetting.IsRemovedAD = Saved().SevenActivity.IsOpen = true;
  MoveClock(2);
  Tap("Sign/adBtn/claim");
  EXPECT_EQ(Saved().Common.diamond, 2 * (diamonds + Table<DRSignIn>().GetDataRow(4)->AwardParameter));
  EXPECT_EQ(Saved().SevenActivity.WatchADCount, 1);
}

TEST_F(SignIn, ItPopsUpOnceADayAfterTheStarterPackAndExplainsItsDays) {
  showsWelcomeForms = true;
  Start();
  Wait(2);
  EXPECT_FALSE(IsShown("Sign") || IsShown("ChuangYe")) << "not before basketball";
  Saved().SportGroup.m_OpenedSports.push_back(SportEnum::Basketball);
  // Neither restart moves the clock on by a day. ChuangYe comes up at both and has to be closed
  // first; Sign follows it at the first one only.
  for (const bool is_first_start : {true, false}) {
    Restart();
    Tap("ChuangYe/BtnClose");
    Wait(2);
    EXPECT_EQ(IsShown("Sign"), is_first_start);
  }

  Open();
  for (const int day : {2, 3, 7}) {
    Tap(fmt::format("Sign/Day{}", day));
    EXPECT_EQ(IsShown("Sign/basketPreviewObj"), day == 2);
    EXPECT_EQ(TextOf("Sign/descObj/dayText"), fmt::format("Day {}", day));
    ExpectNoScreenProblems();
    Tap("Sign/descObj");
  }
}

}  // namespace
}  // namespace fh
