/*
 * Pins the results of the game's small helpers for amounts, time, stored dates, texts, random
 * draws and callbacks. Tests about time set the wall clock by hand first, because the helpers take
 * the present from it, and stored dates reach them through Preferences. The fixture also provides
 * the localization component that the text tests use and that the registry test looks up and then
 * destroys.
 */
#include <limits>

#include "engine/core/random.h"
#include "engine/preferences/preferences.h"
#include "engine/time/time.h"
#include "engine/time/wall_clock.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/day_setting.h"
#include "game/foundation/settings/i_date_prefs.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/utilities/easy_code.h"
#include "game/foundation/utilities/i_time.h"
#include "game/foundation/utilities/multi_async_callback.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/foundation/utilities/unit_utils.h"
#include "support/engine_test.h"

namespace fh {
namespace {

class Utilities : public EngineTest {
 protected:
  // value() throws when the date cannot be read, so a mistyped date fails the test instead of
  // leaving the clock where it was.
  static void SetClock(std::string_view date) { Time::SetWallClock(ParseWallClock(date).value()); }

  LocalizationMgrComponent& texts = Object::Create("Texts").Add<LocalizationMgrComponent>();
};

TEST_F(Utilities, AmountsShowWithAUnitAndTwoDecimals) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Rounding happens after the unit is chosen: 999999 is 999.999k and shows as 1000k, not 1M.
  // 1.005 must give 1.01 although the nearest double lies just below it. Negative amounts get no
  // unit, and what is not a number shows as 0.
  const std::pair<double, std::string_view> cases[] = {{0, "0"},           {0.004, "0"},
                                                       {0.005, "0.01"},    {1e-300, "0"},
                                                       {5.5, "5.5"},       {1.005, "1.01"},
                                                       {100, "100"},       {999, "999"},
                                                       {1000, "1k"},       {12345, "12.35k"},
                                                       {999999, "1000k"},  {1.5e6, "1.5M"},
                                                       {2e9, "2B"},        {1e30, "1S"},
                                                       {1e72, "1Dv"},      {1e84, "1ax"},
                                                       {1e180, "1cd"},     {1e183, "1zz"},
                                                       {-5e3, "-5000"},    {-1e18, "-1000000000000000000"},
                                                       {-0.001, "0"},      {kInfinity, "179.77zz"},
                                                       {std::nan(""), "0"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(ToUString(amount), text) << amount;
  // This variant keeps both decimals, where ToUString drops zeros at the end.
  EXPECT_EQ(ToUString2(1200), "1.20k");
  EXPECT_EQ(ToUString2(999999), "1000.00k");
}

TEST_F(Utilities, TheGameClockCountsLocalSecondsAndDaysFrom1979) {
  SetClock("1979-01-02 00:00:30");
  // One full day of 86400 seconds plus 30, so the count is 0 at midnight on 1979-01-01.
  EXPECT_EQ(TimeUtility::Current(), 86430);
  EXPECT_EQ(TimeUtility::GetCurrentDays(), 1);
  SetClock("2050-03-04 23:59:00");
  EXPECT_EQ(TimeUtility::GetTodayLeftSeconds(), 60);
}

TEST_F(Utilities, ADurationShowsItsTwoLargestUnitsThatAreNotZero) {
  // Units that are zero are skipped, not shown: 86405 is one day and five seconds, with no hours
  // or minutes between. Fractions are cut off, and a negative duration counts as none.
  const std::pair<double, std::string_view> cases[] = {
      {90061, "1d 1h"}, {86460, "1d 1m"}, {86405, "1d 5s"}, {172800, "2d"}, {3720, "1h 2m"}, {3601, "1h 1s"},
      {3600, "1h"},     {61, "1m 1s"},    {120, "2m"},      {59.9, "59s"},  {0, "0s"},       {-5, "0s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtility::ToString(seconds), text) << seconds;
  // Hours run on past a day here instead of turning into days.
  EXPECT_EQ(ITime::TimeSecondToString(25 * 3600 + 59), "25:00:59");
}

TEST_F(Utilities, ADailyStampRunsOutAtMidnightAndOneThatIsNoDateIsAbsent) {
  SetClock("2025-06-02 12:00:00");
  // The calendar date decides, not the time elapsed: the first stamp is about twelve hours old and
  // already counts as another day. The last has the same day of the month and the same time, so
  // comparing those alone would miss it.
  const std::pair<std::string, bool> cases[] = {
      {"2025-06-01 23:59:00", true}, {"2025-06-02 00:01:00", false}, {"2025-04-02 12:00:00", true}};
  for (const auto& [stamp, is_new_day] : cases) {
    Preferences::SetString("Stamp", stamp);
    // The second argument is the answer for a stamp that is absent. Passing the opposite of the
    // expected result proves that the answer came from the stamp.
    EXPECT_EQ(ITime::LoginSpacing("Stamp", !is_new_day), is_new_day) << stamp;
  }
  Preferences::SetString("Stamp", "yesterday");
  EXPECT_TRUE(ITime::LoginSpacing("Stamp", true));
  EXPECT_FALSE(ITime::LoginSpacing("Stamp", false));
}

TEST_F(Utilities, AStoredDateResumesWhereItStartedUnlessItCannotBeRead) {
  SetClock("2025-06-02 12:00:00");
  Preferences::SetString("ChuangyeTime", "2025-06-02 11:00:00");
  // There is no month 13, so this text cannot be read as a date.
  Preferences::SetString("OnePlusTime", "2025-13-45 11:00:00");
  // A readable date in Preferences is not enough; the counting begins with ResumeOrStart.
  EXPECT_EQ(IDatePrefs::chuangyeTime.SecondsSince(), std::nullopt);

  IDatePrefs::chuangyeTime.ResumeOrStart();
  IDatePrefs::onePlusTime.ResumeOrStart();
  // The readable date keeps its start, an hour before the clock. The unreadable one is replaced by
  // the present and written back.
  EXPECT_EQ(IDatePrefs::chuangyeTime.SecondsSince(), 3600);
  EXPECT_EQ(Preferences::GetString("OnePlusTime"), "2025-06-02 12:00:00");
}

TEST_F(Utilities, DayCountersStartAnewOnAnyOtherDay) {
  DaySetting day;
  // The second date lies before the day of counting, so a clock that was set back clears the
  // counters too. The second round also has to count from 0 again to reach 2.
  for (const char* other_day : {"2025-06-03 00:00:00", "2025-06-01 12:00:00"}) {
    SetClock("2025-06-02 23:59:00");
    day.Add("Spins", 1);
    day.Add("Spins", 1);
    EXPECT_EQ(day.Get("Spins"), 2);
    SetClock(other_day);
    EXPECT_EQ(day.Get("Spins"), 0);
  }
}

TEST_F(Utilities, FillingATextSurvivesAnyPatternAndAnyArgument) {
  // The first argument looks like a placeholder itself. It must appear as it is, which fails if
  // the filled text is scanned again.
  const std::string arguments[] = {"{1}", "b"};
  EXPECT_EQ(FillPlaceholders("{1}{0} {0}", arguments), "b{1} {1}");
  // An index beyond the arguments, a name, empty braces and an unclosed brace stay unchanged. In
  // "{{0}}" the inner {0} is filled and the outer braces remain.
  EXPECT_EQ(FillPlaceholders("{2} {x} {} {{0}} {0", arguments), "{2} {x} {} {{1}} {0");
  EXPECT_EQ(texts.GetString("TimeHM", 2, "05"), "2h 05m");
}

TEST_F(Utilities, EverySportAndActivityHasANameInTheChosenLanguage) {
  texts.SetLanguage(Language::Korean);
  for (const SportEnum sport : kAllSports) EXPECT_NE(texts.GetSportName(sport), SportName(sport));
  EXPECT_EQ(texts.GetSportName(SportEnum::Fencing), "펜싱");
  EXPECT_EQ(texts.GetSportName(SportEnum::None), "");
  // With no language specified, the English text is expected.
  texts.SetLanguage(Language::Unspecified);
  EXPECT_EQ(texts.GetMarketingActivityName(MarketingEnum::Press), "Newspaper");
}

TEST_F(Utilities, AWeightedDrawFollowsTheWeights) {
  Random::Seed(1);
  std::array<int, 3> counts{};
  for (int draw = 0; draw < 4000; ++draw) ++counts.at(EasyCode::GetWeight(std::array{1, 0, 3}));
  // Weight 1 of 4 in 4000 draws gives 1000 on average. The standard deviation is about 27, so 120
  // leaves ample room, and the fixed seed makes the result repeatable.
  EXPECT_NEAR(counts[0], 1000, 120);
  EXPECT_EQ(counts[1], 0);
  // With no weight at all the draw falls back to the first index.
  EXPECT_EQ(EasyCode::GetWeight(std::array{0, 0}), 0);
}

TEST_F(Utilities, ACounterCallsBackOnceWhenItsLastStepReports) {
  int calls = 0;
  const auto counter = MultiAsyncCallback::Create(2, [&] { ++calls; });
  // The copy shares its count with the original: one report from each makes the two steps, and the
  // third report no longer calls back.
  const Action copy = counter;
  counter.OnOneCallBack();
  EXPECT_EQ(calls, 0);
  copy();
  copy();
  EXPECT_EQ(calls, 1);
}

TEST_F(Utilities, TheRegistryThrowsForAServiceThatHasGone) {
  EXPECT_EQ(&GameEntry::LocalizationMgr(), &texts);
  texts.GetObject().Destroy();
  // `texts` refers to the destroyed component from here on and must not be used again.
  Step();
  EXPECT_THROW(GameEntry::LocalizationMgr(), std::logic_error);
}

}  // namespace
}  // namespace fh
