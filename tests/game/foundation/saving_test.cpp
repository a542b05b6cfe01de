/*
 * Takes the game through starts, quits, kills and failed writes and checks what the saved game
 * holds afterwards. Tests put text into the profile before the game starts, change Settings()
 * while it runs, then read the stored entries or start again. Kill ends the game without a save,
 * which is how a test tells what had been written earlier. An error the game will log is announced
 * with errors.Expect before the step that causes it. Damaged saves come in two sets of cases:
 * those that must stop the start and those that must be played on.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/json.h"
#include "engine/host/application.h"
#include "engine/preferences/preference_file.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/player_data.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/team_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/game_test.h"

namespace fh {
namespace {

class Saving : public GameTest {
 protected:
  static SettingMgrComponent& Settings() { return GameEntry::SettingMgr(); }

  PreferenceFile::Entries WholeProfile() const { return PreferenceFile(profile.Path()).ReadAll(); }

  // Another program takes the saved game's write lock, and the next save, made at once, fails for it. The
  // caller closes `other` to let go.
  void SaveWhileAnotherProgramHoldsTheFile(sqlite3*& other) {
    // Saves first, so that the diamond added below is the one change at stake. A failed ASSERT
    // here ends the helper alone, which is why callers look at HasFatalFailure next.
    Settings().Save();
    ASSERT_EQ(sqlite3_open((profile / "prefs.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    errors.Expect("Data save error：");
    Settings().Common.AddDiamond(1);
    ASSERT_TRUE(WaitForForm("SystemSure"));
  }
};

// The same shape with other flags, numbers, texts and maps.
Value Changed(const Value& value) {
  if (value.IsBool()) return !value.AsBool();
  if (value.IsString()) return " 体育馆 \"1\"";
  if (value.IsInteger()) return value.AsInt() + 1;
  // Adding 0.1 is what changes a 0.0, which the factor alone would leave as it is.
  if (value.IsNumber()) return value.AsDouble() * 1e20 + 0.1;
  if (!value.IsMap()) return value;
  std::vector<Value::Member> members;
  for (const auto& [name, member] : value.Members()) members.emplace_back(name, Changed(member));
  if (members.empty()) members.emplace_back("7", 3);
  return Value::Map(std::move(members));
}

TEST_F(Saving, AFirstRunWritesEveryObjectUnderItsKeyInItsShape) {
  StartAsIs();
  Quit();
  const auto is_setting = [](const auto& entry) { return entry.first.starts_with("Setting."); };
  EXPECT_EQ(std::ranges::count_if(WholeProfile(), is_setting), 38);
  EXPECT_EQ(WholeProfile().at("IsFirstLoad"), Preference(0));
  EXPECT_EQ(ParseJson(StoredText("Setting.Common"))["goldcoin"].AsDouble(), 20000);
  // Compared as text, so the order of the members and the form of the numbers count as well.
  EXPECT_EQ(StoredText("Setting.GateGroup"), R"({"openedGates":[{"ID":1,"isOpen":true,"lv":1}]})");
  EXPECT_EQ(StoredText("Setting.SportGroupSetting"), R"({"m_OpenedSports":[1]})");
  EXPECT_EQ(StoredText("Setting.Fencing"), R"({"m_SportNum":1,"m_Lv":1,"m_TimeLv":1,"m_Value":0.0})");
  EXPECT_EQ(StoredText("Setting.GolfCoachSetting"), R"({"m_ProfitImproveLv":0,"m_TimeImproveLv":0})");
}

TEST_F(Saving, ASaveReadsBackEqual) {
  Start();
  for (const auto& [key, object] : Settings().Entries()) ReadValue(Changed(WriteValue(*object)), *object);
  Settings().Guide.GuideId = 3;
  // Changed returns lists as they are, so the lists to be tested are filled by hand. The order 2,
  // 1 would reveal any sorting on the way.
  Settings().Guide.FinishedIds = {2, 1};
  Settings().GateGroup.AddOpenedGate(2);
  Settings().Common.GetSportForeverSetting(SportEnum::Golf).sportedCustomerCount = 9;
  Settings().SportTeamGroup.Teams.push_back({.SportType = 2, .TrainTime = 1.25, .MatchCount = 4});
  Settings().SportTeamGroup.MatchTeams.emplace()[2].MaxAbility = 7;
  const std::string saved = ToJson(Settings().Snapshot());
  // Quitting overwrites lastGameTime, so the changed value is kept aside and put back before the
  // snapshots are compared.
  const double changed_start_of_absence = Settings().Common.lastGameTime;
  const double left_at = TimeUtility::Current();
  Quit();  // which records the moment of leaving as the start of the time away

  Launch();
  Step(2);
  Settings().Load();
  EXPECT_NEAR(Settings().Common.lastGameTime, left_at, 0.5);
  Settings().Common.lastGameTime = changed_start_of_absence;
  EXPECT_EQ(ToJson(Settings().Snapshot()), saved);
}

TEST_F(Saving, WhatIsMissingTakesItsFirstRunValueAndWhatIsUnknownIsIgnored) {
  StoreText("Setting.Arrow", R"({"m_Lv":99999,"colour":"red"})");
  StoreText("Setting.GateGroup", R"({"openedGates":[{"ID":1}]})");
  StoreText("Setting.SevenActivitySetting", "");
  // Cut off in mid-object. The entry is dropped, Kept included, but the start goes on, unlike for
  // a Setting entry that cannot be parsed.
  StoreText("PlayerData", R"({"objectInt":{"Kept":1},"firstGuide":)");
  Start();
  EXPECT_EQ(Settings().Arrow.m_TimeLv, 1);
  EXPECT_EQ(Settings().Arrow.m_Lv, 600);
  EXPECT_EQ(Settings().GateGroup.openedGates[0].lv, 1);
  EXPECT_FALSE(PlayerData::Data().objectInt.contains("Kept"));
}

struct Damage {
  const char* key;
  std::optional<Preference> value;  // none when the entry is deleted
};

void PrintTo(const Damage& damage, std::ostream* out) {
  // One case is ten million characters long; 40 are enough to recognise it in the output.
  constexpr std::size_t kShown = 40;
  *out << damage.key << " = ";
  if (!damage.value) {
    *out << "(deleted)";
  } else if (const auto* text = std::get_if<std::string>(&*damage.value)) {
    *out << text->substr(0, kShown) << (text->size() > kShown ? "..." : "");
  } else if (const int* number = std::get_if<int>(&*damage.value)) {
    *out << *number;
  }
}

class DamagedSave : public Saving, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSave, StopsStartUpNamesTheKeyAndIsNotOverwritten) {
  StoreText(GetParam().key, "");
  PreferenceFile(profile.Path()).Write({{GetParam().key, GetParam().value}});
  const PreferenceFile::Entries before = WholeProfile();
  const std::string where = profile / "prefs.db";
  errors.Expect(fmt::format("Data load error：'{}' in {}", GetParam().key, where));
  Launch();
  ASSERT_TRUE(WaitForForm("SystemSure"));
  EXPECT_FALSE(IsPlaying());
  // A restart would meet the same damage, so the dialog says what to restore or move away.
  EXPECT_THAT(TextOf("SystemSure/content"),
              testing::AllOf(testing::HasSubstr(where), testing::HasSubstr(GetParam().key)));
  // Going away and a forced save would both write in a healthy game; here neither may touch the
  // damaged file, as the comparison of the whole profile at the end shows.
  Away(600);
  Settings().Save(true);
  Tap("SystemSure/OnClickOK");
  EXPECT_TRUE(Application::IsQuitRequested());
  Quit();
  EXPECT_EQ(WholeProfile(), before);
  EXPECT_THAT(
      AnalyticsEvents("data_load"),
      testing::ElementsAre(testing::HasSubstr(fmt::format(R"({{"error":"'{}' in )", GetParam().key))));
}

// Each case is one state the game must refuse: text that is cut off, a wrong type, a number out of
// range, an id that is repeated or not accepted, a missing entry. The index names the tests,
// because keys repeat and can contain dots, which test names may not; a case inserted in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    , DamagedSave,
    testing::Values(
        Damage{"Setting.Common", R"({"goldcoin":12)"}, Damage{"Setting.Common", R"({"diamond":"many"})"},
        Damage{"Setting.Common", R"({"RebronLv":99})"}, Damage{"Setting.GateGroup", R"({"openedGates":[]})"},
        Damage{"Setting.GateGroup", R"({"openedGates":[{"ID":7}]})"},
        Damage{"Setting.GateGroup", R"({"openedGates":[{"ID":1,"lv":0}]})"},
        Damage{"Setting.GateGroup", R"({"openedGates":[{"ID":1},{"ID":1}]})"},
        Damage{"Setting.SportGroupSetting", R"({"m_OpenedSports":[1,11]})"},
        Damage{"Setting.SportGroupSetting", R"({"m_OpenedSports":[1,1]})"},
        Damage{"Setting.Common", R"({"SportForeverSettings":[{"sportEnum":42}]})"},
        Damage{"Setting.GuideSetting", R"({"GuideId":0})"},
        Damage{"Setting.SecondCommonSetting", R"({"upgradeLv":null})"},
        Damage{"Setting.Golf", R"({"m_SportNum":99})"},
        Damage{"Setting.SportTeamGroupSetting", R"({"Teams":[{"SportType":2,"TeamRank":1,"TeamLogo":8}]})"},
        Damage{"Setting.Arrow", ""}, Damage{"IsFirstLoad", "no"}, Damage{"Setting.FencingCoachSetting", "[]"},
        // Negative, beyond what a level can be, of the wrong kind, and huge.
        Damage{"Setting.Common", R"({"goldcoin":-1.0})"},
        Damage{"Setting.Marketing", R"({"m_Lv":-9223372036854775808})"},
        Damage{"Setting.Locker", R"({"m_Lv":9223372036854775807})"},
        Damage{"Setting.DaySetting", R"({"CurDay":-9223372036854775808})"}, Damage{"Setting.Common", 7},
        Damage{"IsFirstLoad", 1 << 30}, Damage{"Setting.Common", std::string(10'000'000, '{')},
        // A saved game that has lost its first-run flag, or an object, is not started over.
        Damage{"IsFirstLoad", std::nullopt}, Damage{"IsFirstLoad", 1}, Damage{"Setting.Common", std::nullopt},
        Damage{"Setting.SevenActivitySetting", std::nullopt}, Damage{"Setting.Arrow", "null"},
        Damage{"Setting.DaySetting", "null"}),
    [](const auto& info) { return std::to_string(info.index); });

class HarmlessDamage : public Saving, public testing::WithParamInterface<Damage> {};

// What the game can run on, however unlikely, it plays on: the most gold, a tutorial finished a hundred
// thousand times over, a day signed in before any, and the furthest dates.
TEST_P(HarmlessDamage, IsPlayedOn) {
  // These cases must all carry text, since std::get throws for a number.
  StoreText(GetParam().key, std::get<std::string>(*GetParam().value));
  showsWelcomeForms = true;
  Start();
  Wait(20);
  // The second start reads what the game itself saved after the odd value, so that must be
  // loadable too.
  Restart();
  EXPECT_TRUE(IsPlaying());
}

std::string Repeated(std::string_view item, int times) {
  // The first item has no comma before it: Repeated("1", 3) gives 1,1,1. One item is the least it
  // returns, even for 0.
  std::string items(item);
  for (int time = 1; time < times; ++time) fmt::format_to(std::back_inserter(items), ",{}", item);
  return items;
}

INSTANTIATE_TEST_SUITE_P(
    , HarmlessDamage,
    testing::Values(Damage{"Setting.Common", R"({"goldcoin":1e308,"RebronLv":1})"},
                    Damage{"Setting.GuideSetting",
                           fmt::format(R"({{"GuideId":-1,"FinishedIds":[{}]}})", Repeated("1", 100'000))},
                    Damage{"Setting.SignSetting", R"({"SignedCounts":[-5],"LoginDays":1})"},
                    Damage{"PlayerData_Space", "9999-12-31 23:59:59"},
                    Damage{"ChuangyeTime", "0001-01-01 00:00:00"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(Saving, AnInvalidStateIsNeverWrittenAndEndsSaving) {
  Start();
  Restart();
  Settings().Common.diamond = 77;
  Settings().Tennis.m_TimeLv = 0;
  errors.Expect("Data wrong!!!!");
  Settings().Save();
  // Mending the value does not bring saving back: one invalid state ends it for the whole run, so
  // even the forced save leaves the stored diamonds at 0.
  Settings().Tennis.m_TimeLv = 1;
  Settings().Save(true);
  ASSERT_TRUE(WaitForForm("SystemSure"));
  EXPECT_THAT(OpenFormNames(), testing::ElementsAre("SystemSure"));
  Quit();
  EXPECT_EQ(Stored().Common.diamond, 0);
}

TEST_F(Saving, AFailedSaveWritesNothingAndTheNextOneTriesAgain) {
  Start();
  errors.Expect("Data save error：");
  Settings().Common.diamond = 1;
  // JSON has no NaN, so this one value makes the save fail, and the diamond set beside it must not
  // be written alone.
  Settings().Golf.m_Value = std::nan("");
  Restart();
  EXPECT_EQ(Settings().Common.diamond, 0);

  Settings().Common.diamond = 2;
  Settings().Golf.m_Value = std::nan("");
  Settings().Save();
  Settings().Golf.m_Value = 0;
  Restart();
  EXPECT_EQ(Settings().Common.diamond, 2);
  EXPECT_THAT(AnalyticsEvents("data_save"), testing::SizeIs(2));
}

TEST_F(Saving, WithNoRoomLeftTheGameSaysSoPlaysOnAndKeepsTheLastSave) {
  Start();
  Settings().Common.diamond = 1;
  Settings().Save();

  // No file may grow any more.
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);
  // The signal is ignored because by default it would end the process at the first write past the
  // limit; ignored, the write fails with an error the game can report.
  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  // Lowers the soft limit alone. A hard limit, once lowered, cannot be raised again without
  // privileges, and the restart at the end of this test needs room.
  const rlimit no_room{0, room.rlim_max};
  setrlimit(RLIMIT_FSIZE, &no_room);
  errors.Expect(fmt::format("Data save error：The profile {} cannot be written", profile / "prefs.db"));
  Settings().Common.AddDiamond(1);
  // EXPECT from here on, not ASSERT: returning early would leave the whole process unable to grow
  // a file.
  EXPECT_TRUE(WaitForForm("SystemSure"));
  EXPECT_THAT(TextsOnScreen(), testing::Contains(testing::HasSubstr("there is no room left on the disk")));
  if (IsShown("SystemSure")) Tap("SystemSure/OnClickOK");
  Wait(1);
  EXPECT_TRUE(IsPlaying());
  Game().Quit();
  EXPECT_THAT(Application::EndFailure(), testing::HasSubstr("could not be saved as it quit"));
  // Ends the game while there is still no room, so the diamond found after the next start has to
  // come from the save made before the limit.
  Kill();
  setrlimit(RLIMIT_FSIZE, &room);
  signal(SIGXFSZ, old_handler);
  // The store gives its own reason where the system has lost its own.
  EXPECT_EQ(errors.CountLogged("cannot be written: Success"), 0);

  Start();
  EXPECT_EQ(Settings().Common.diamond, 1);
}

TEST_F(Saving, AProgramHoldingTheSavedGameIsToldOfOnceAndTheSaveAfterItSaysSo) {
  Start();
  sqlite3* other = nullptr;
  SaveWhileAnotherProgramHoldsTheFile(other);
  if (HasFatalFailure()) return;
  EXPECT_THAT(TextsOnScreen(),
              testing::Contains(testing::HasSubstr("another program is using the saved game")));
  Tap("SystemSure/OnClickOK");
  // Each save point tries again, and the same failure is not told twice.
  Settings().Save();
  Wait(1);
  EXPECT_FALSE(IsShown("SystemSure"));

  sqlite3_close(other);
  Settings().Save();
  ASSERT_TRUE(WaitForForm("TiaoFu"));
  EXPECT_THAT(TextsOnScreen(), testing::Contains("The game is saved again."));
  Game().Quit();
  EXPECT_EQ(Application::EndFailure(), "");
  Kill();
  EXPECT_EQ(Stored().Common.diamond, 1);
}

// Both are the system dialog: the save that cannot be written gives way to the state that must not be.
TEST_F(Saving, ADamagedStateAfterAFailedSaveStillEndsInTheRestartDialog) {
  Start();
  sqlite3* other = nullptr;
  SaveWhileAnotherProgramHoldsTheFile(other);
  if (HasFatalFailure()) return;
  // An invalid state matters more than a locked file: its message takes over the same dialog, and
  // OK now quits where it would have let the game go on.
  Settings().Tennis.m_TimeLv = 0;
  errors.Expect("Data wrong!!!!");
  Settings().Save();
  Wait(1);
  EXPECT_THAT(OpenFormNames(), testing::ElementsAre("SystemSure"));
  EXPECT_THAT(TextsOnScreen(),
              testing::Contains(testing::HasSubstr("Something is wrong with your game data")));
  Tap("SystemSure/OnClickOK");
  EXPECT_TRUE(Application::IsQuitRequested());
  sqlite3_close(other);
}

TEST_F(Saving, NothingIsWrittenBeforePlayHasBegun) {
  Launch();
  ASSERT_TRUE(WaitUntil([&] { return errors.CountLogged("Load data table") > 0; }));
  Quit();
  EXPECT_THAT(WholeProfile(), testing::IsEmpty());
}

TEST_F(Saving, AKilledGameKeepsTheWholeOfAnActionPaidInDiamonds) {
  Stored().Common.diamond = 200;
  Start();
  ASSERT_TRUE(Settings().Common.TakeOffDiamond(200));
  // Set after the payment but in the same frame. The save covers the frame as a whole, so this
  // name and the cursor go with the 200 diamonds; the name set after Step is lost.
  Settings().Name.CurName = "Bought";
  PlayerData::Set("Cursor", 5);
  Step();
  Settings().Name.CurName = "Too late";
  Kill();

  Start();
  EXPECT_EQ(Settings().Common.diamond, 0);
  EXPECT_EQ(Settings().Name.GetName(), "Bought");
  EXPECT_EQ(PlayerData::Data().objectInt["Cursor"], 5);
}

TEST_F(Saving, TheIntervalSaveComesAfter20SecondsAndThenEvery120AndMarksTheTime) {
  options.fps = 10;
  // Seconds played and the expected time of the last save: none by 19, one at 20 by 139, and the
  // next at 20 + 120 = 140 by 141.
  for (const auto& [played, saved] : {std::pair{19, 0}, {139, 20}, {141, 140}}) {
    Start();
    Settings().Common.lastGameTime = TimeUtility::Current();
    const double start = Settings().Common.lastGameTime;
    // Gives the stored time its starting value, so a round without an interval save shows 0.
    Settings().Save();
    Wait(played);
    Kill();
    EXPECT_NEAR(Stored().Common.lastGameTime - start, saved, 0.5) << played;
    Stored().Common.lastGameTime = TimeUtility::Current();
  }
}

TEST_F(Saving, GoingToTheBackgroundSavesAndLeavesStoredDatesAlone) {
  StoreText("ChuangyeTime", "2025-06-01 08:00:00");
  Start();
  Settings().Common.collectVending = 4;
  Away(1);
  Kill();
  EXPECT_EQ(Stored().Common.collectVending, 4);
  EXPECT_EQ(StoredText("ChuangyeTime"), "2025-06-01 08:00:00");
}

TEST_F(Saving, AProcessKilledInTheMiddleOfSavingLeavesOneWholeSave) {
  for (int round = 0; round < 5; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      Start();
      for (int save = 1;; ++save) {
        // The same number goes into three separate entries, so a save that was written in part
        // shows as numbers that differ.
        Settings().Common.collectVending = Settings().FencingCoach.m_TimeImproveLv = save;
        PlayerData::Set("Save", save);
        Settings().Save();
        // Closing the pipe tells the parent that the first save is complete; from then on there is
        // a whole save to find.
        if (save == 1) close(ready[1]);
      }
    }
    // The parent has to close its own copy of the writing end, or the read below would not see the
    // end of the pipe and would go on waiting.
    close(ready[1]);
    char nothing;
    ASSERT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    // The kill comes 0, 1.7, 3.4, 5.1 and 6.8 milliseconds later from round to round, to strike at
    // different points of the saving.
    usleep(round * 1700);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const int save = ParseJson(StoredText("Setting.Common"))["collectVending"].AsInt();
    EXPECT_GE(save, 1);
    EXPECT_EQ(ParseJson(StoredText("Setting.FencingCoachSetting"))["m_TimeImproveLv"].AsInt(), save);
    EXPECT_EQ(ParseJson(StoredText("PlayerData"))["objectInt"]["Save"].AsInt(), save);
  }
}

}  // namespace
}  // namespace fh
