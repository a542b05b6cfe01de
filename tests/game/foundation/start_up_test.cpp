/*
 * Launches the whole game under changed assets, saves, options and clocks, and checks whether play
 * begins and what state it begins with. A test first sets options, stored settings or a replaced
 * asset, then launches, lets game time pass, and reads the live settings or the log. Damaged
 * assets must produce a named error and keep play from beginning. The tests of days and logins
 * restart the game after a chosen number of seconds away.
 */
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/screen.h"
#include "engine/host/links.h"
#include "engine/ui/controls/slider.h"
#include "game/foundation/loading/loading.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/registry/global_mgr_component.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/utilities/asset_utility.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/game_test.h"
#include "game/venue/customers/customer_mgr_component.h"

namespace fh {
namespace {

using testing::Contains;

class StartUp : public GameTest {
 protected:
  static SettingMgrComponent& Settings() { return GameEntry::SettingMgr(); }

  // Runs the game on a copy of the assets in which one file holds this text.
  void ReplaceAsset(const std::string& asset, std::string_view text) {
    options.assets = profile / "Assets";
    // Clearing the previous copy undoes the damage of an earlier call, so a looping test has one
    // damaged file at a time. The copy below has no overwrite option and would fail on files
    // already there.
    std::filesystem::remove_all(options.assets);
    std::filesystem::copy(shipped_assets_, options.assets, std::filesystem::copy_options::recursive);
    // The asset path itself begins with "Assets/", so joining it to the profile lands inside the
    // copy. The temporary stream closes at the end of the statement, which puts the text on disk
    // before a launch.
    std::ofstream(profile / asset) << text;
  }

 protected:
  // Taken when the fixture is built, before a test can point the game at a damaged copy.
  const std::string shipped_assets_ = Assets::Folder();
};

TEST_F(StartUp, TheLoadingScreenAdvancesUntilPlayBeginsInTheDevicesLanguage) {
  options.language = "ja";
  Launch();
  Step(3);
  EXPECT_GT(FindActive("Loading/_slider")->Require<Slider>().GetValue(), 0);
  ASSERT_TRUE(Game().WaitForPlay());
  Step();
  EXPECT_FALSE(Loading::Instance());
  EXPECT_EQ(Settings().Name.GetName(), "マイスポーツパーク");
}

TEST_F(StartUp, AMalformedTableIsNamedAndStartUpGoesNoFurther) {
  // The row has a word where UpgradePrice expects a number, and stops before the Time column.
  ReplaceAsset(AssetUtility::GetDataTableAsset("GolfTime"),
               "#\tId\tComment\tUpgradePrice\tTime\n\t1\t\tsoon\n");
  errors.Expect("Can not load data table 'GolfTime' from 'Assets/GameMain/DataTables/GolfTime.txt'");
  Launch();
  Wait(3);
  // One fewer than the 94 shipped tables: the others still load after one fails. Adding a table
  // changes this number too.
  EXPECT_EQ(errors.CountLogged("Load data table"), 93);
  EXPECT_FALSE(IsPlaying());
}

TEST_F(StartUp, ATableThatParsesButCannotBeRunOnIsNamedAndTheSaveIsNotBlamed) {
  // Four ways to be readable yet unusable: an empty file, a heading without rows, a LineUpMax of
  // two billion, and a negative BaseProduction.
  const std::pair<const char*, const char*> damages[] = {
      {"LockerData", ""},
      {"ArrowTime", "# Only its heading is left."},
      {"GateData",
       "#\tId\tComment\tGate1Upgrade\tGate2Upgrade\tGate3Upgrade\tGate4Upgrade\tGate5Upgrade\tGate6Upgrade\t"
       "MinVolume\tLineUpMax\n\t1\t\t0\t0\t0\t0\t0\t0\t10\t2000000000"},
      {"TennisBase", "#\tId\tComment\tBaseProduction\tUpgradePrice\n\t0\t\t-7\t0"},
  };
  for (const auto& [table, text] : damages) {
    ReplaceAsset(AssetUtility::GetDataTableAsset(table), text);
    errors.Expect(fmt::format("Can not use data table '{}'", table));
    Launch();
    Wait(3);
    EXPECT_FALSE(IsPlaying()) << table;
    Quit();
  }
}

// Levels are climbed one row at a time, so a missing row is refused at start, however far above the save.
TEST_F(StartUp, ALevelTableWithAHoleIsRefusedNamingTheRow) {
  const std::pair<const char*, int> holes[] = {{"ArrowBase", 400}, {"FencingEquipment", 3},
                                               {"GolfTime", 2},    {"MarketingData", 60},
                                               {"TennisCoach", 1}, {"GateData", 20}};
  for (const auto& [table, row] : holes) {
    const std::string asset = AssetUtility::GetDataTableAsset(table);
    // The shipped folder already stands for "Assets", so that first part of the path is cut off.
    std::ifstream shipped(shipped_assets_ + "/" + asset.substr(asset.find('/') + 1));
    std::string text;
    for (std::string line; std::getline(shipped, line);) {
      // The tab after the number keeps row 2 from also removing row 20.
      if (!line.starts_with(fmt::format("\t{}\t", row))) text += line + "\n";
    }
    ReplaceAsset(asset, text);
    errors.Expect(fmt::format("Can not use data table '{}': it has no row {},", table, row));
    Launch();
    Wait(3);
    EXPECT_FALSE(IsPlaying()) << table;
    Quit();
  }
}

TEST_F(StartUp, ABrokenSceneIsNamedAndStartUpGoesNoFurther) {
  ReplaceAsset(AssetUtility::GetSceneAsset("Sports"), "return {");
  errors.Expect("Load scene 'Assets/GameMain/Scenes/Sports.lua' failure");
  Launch();
  Wait(3);
  EXPECT_FALSE(IsPlaying());
}

TEST_F(StartUp, EachDayCountsOnceHoweverOftenTheGameStarts) {
  Stored().Arrow.m_Lv = SevenActivitySetting::kOpeningArrowLv;
  Start();
  const int first_day = TimeUtility::GetCurrentDays();
  // Only the middle absence reaches a new day. The count goes 1, 1, 2, 2: three days away add one
  // day, not three. Four waits of 2 seconds make the 8 GameSeconds expected below, so time away is
  // not counted.
  for (const int away : {60, 3 * TimeUtility::kDaySeconds, 60}) {
    Wait(2);
    Settings().Common.lastGameTime = TimeUtility::Current();
    Restart(away);
  }
  Wait(2);
  EXPECT_EQ(Settings().Common.OnlineDay, 2);
  EXPECT_EQ(Settings().Sign.LoginDays, 2);
  EXPECT_EQ(Settings().Sign.FirstLoginDay, first_day);
  EXPECT_EQ(Settings().SevenActivity.LoginDay, 2);
  EXPECT_NEAR(Settings().Common.GameSeconds, 8, 0.2);
}

// A damaged save can hold the largest count; a new day does not carry it past.
TEST_F(StartUp, ADayCountAtTheLargestIntKeepsIt) {
  Start();
  Settings().Common.OnlineDay = std::numeric_limits<int>::max();
  Settings().Common.lastGameTime = TimeUtility::Current();
  // Adding one to the largest int would overflow, which is undefined for signed numbers, so the
  // count has to stay put.
  Restart(3 * TimeUtility::kDaySeconds);
  EXPECT_EQ(Settings().Common.OnlineDay, std::numeric_limits<int>::max());
}

TEST_F(StartUp, TheTickCountsSevenDayLoginsBeforeTheActivityOpensAndBringsSantaClausWhenAsked) {
  Start();
  Wait(2);
  Restart(TimeUtility::kDaySeconds);
  Wait(2);
  EXPECT_FALSE(Settings().SevenActivity.IsOpen);
  EXPECT_EQ(Settings().SevenActivity.LoginDay, 2);
  EXPECT_EQ(GameEntry::CustomerMgr().SantaClausEntity, std::nullopt);

  // Opened on the third day, the activity already has the days played before it.
  Restart(TimeUtility::kDaySeconds);
  Settings().SevenActivity.IsOpen = true;
  Settings().Common.HasSantaClaus = true;
  GameEntry::CustomerMgr().NeedShowSantaClaus = true;
  Wait(2);
  EXPECT_EQ(Settings().SevenActivity.LoginDay, 3);
  EXPECT_NE(GameEntry::CustomerMgr().SantaClausEntity, std::nullopt);
  EXPECT_FALSE(GameEntry::CustomerMgr().NeedShowSantaClaus);
}

TEST_F(StartUp, TheRatingPromptIsRaisedFiveMinutesAfterBaseballIsFoundBuiltIfThereIsAStorePage) {
  // Few frames per second keep more than ten minutes of game time cheap to simulate.
  options.fps = 5;
  Start();
  Wait(10);
  Settings().SportGroup.m_OpenedSports = {SportEnum::Arrow, SportEnum::Basketball, SportEnum::Baseball};
  Wait(310);
  EXPECT_FALSE(Settings().Common.IsSHowFiveStar);  // it would have nothing to offer but Continue
  EXPECT_FALSE(IsShown("FiveStar"));

  Links::Set("store", "https://example.com/store");
  // The five minutes run from when the link exists, not from the earlier wait: 299 seconds are too
  // few, 303 are enough.
  Wait(299);
  EXPECT_FALSE(Settings().Common.IsSHowFiveStar);
  Wait(4);
  EXPECT_TRUE(Settings().Common.IsSHowFiveStar);
}

TEST_F(StartUp, TheStateOfTheVenueIsReportedOnce) {
  Stored().Common.goldcoin = 12345;
  Stored().Golf.m_Lv = 7;
  Start();
  // A single element in ElementsAre also proves that the event was sent once. The stored Golf
  // level 7 appears as the eighth entry of gym_lev.
  EXPECT_THAT(
      AnalyticsEvents("gt_init_info"),
      testing::ElementsAre(R"({"birth_lev":"0","coin_left":"12.35k","diamond_left":"0","door_lev":"1",)"
                           R"("locker_lev":"1","last_gym_name":"Arrow","gym_lev":"1,1,1,1,1,1,1,7,1,1"})"));
}

TEST_F(StartUp, TheMusicPlaysStopsForAVideoAndComesBack) {
  Start();
  const std::string music = AssetUtility::GetSoundAsset("JingleBells");
  EXPECT_THAT(Audio::PlayingAssets(), Contains(music));
  PauseAllSound();
  EXPECT_THAT(Audio::PlayingAssets(), testing::IsEmpty());
  ResumeAllSound();
  // A second resume must not start the music twice, hence Times(1) below.
  ResumeAllSound();
  EXPECT_THAT(Audio::PlayingAssets(), Contains(music).Times(1));
  EXPECT_FALSE(Audio::IsPaused());
}

TEST_F(StartUp, WithTheSoundSwitchOffNothingPlays) {
  Stored().Common.IsOpenAudio = false;
  Start();
  ResumeAllSound();
  EXPECT_EQ(PlaySound(SoundId::Click), std::nullopt);
  EXPECT_EQ(GameEntry::GlobalMgr().BGMSoundSerialId, std::nullopt);
  EXPECT_TRUE(Audio::IsPaused());
}

TEST_F(StartUp, TheGestureFillsTheWalletOnlyForADeveloper) {
  errors.Expect("这是素材包");  // The developer panel announces itself.
  for (const bool is_developer : {false, true}) {
    options.developer = is_developer;
    Start();
    for (int round = 0; round < 2; ++round) {
      for (const Vec2 corner : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}) {
        // Keeps the press one unit inside the screen: on 1280 by 720, corner {1, 1} becomes (1279,
        // 719) and {0, 0} becomes (1, 1).
        Game().PressAt(corner * (Screen::Size() - 2.f) + 1.f);
      }
    }
    EXPECT_EQ(Settings().Common.goldcoin >= 1e84, is_developer);
    Kill();
  }
}

}  // namespace
}  // namespace fh
