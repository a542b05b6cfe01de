// Short forms of the long runs of tools/holds.py: random play from three stages of a venue, kills at random
// moments, and hours in a full venue.
#include <signal.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "app/child_process.h"
#include "engine/core/json.h"
#include "engine/preferences/preference_file.h"
#include "engine/time/wall_clock.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/tables/venue_rows.h"
#include "game/game_test.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/progression/rebirth/rebron_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"
#include "playtest/monkey.h"

namespace fh {
namespace {

enum class Venue { New, Middle, Full };

class Holds : public GameTest {
 protected:
  static SettingMgrComponent& Settings() { return GameEntry::SettingMgr(); }

  void Make(Venue venue) {
    if (venue == Venue::Middle) MakeMiddleVenue();
    if (venue == Venue::Full) MakeFullVenue();
  }

  // At its third rebirth, with the five sports that it has built so far.
  void MakeMiddleVenue() {
    SavedObjects& saved = Stored();
    saved.Common.RebronLv = 3;
    saved.Common.goldcoin = 2e6;
    saved.Common.diamond = 40;
    saved.SportGroup.m_OpenedSports.clear();
    for (const SportEnum sport : {SportEnum::Arrow, SportEnum::Basketball, SportEnum::Baseball,
                                  SportEnum::Swimming, SportEnum::Boxing}) {
      saved.SportGroup.m_OpenedSports.push_back(sport);
      SportBaseSetting& setting = *saved.GetSportSetting(sport);
      setting.m_SportNum = setting.m_TimeLv = 3;
      setting.m_Lv = 6;
    }
    for (int gate = 1; gate <= 3; ++gate) {
      saved.GateGroup.AddOpenedGate(gate);
      saved.GateGroup.GetGateSetting(gate)->lv = 8;
    }
    saved.Locker.m_Lv = 20;
    saved.Marketing.m_Lv = 30;
  }

  // Every sport, gate and level there is, as a player would leave it.
  void MakeFullVenue() {
    Start();
    SavedObjects& saved = Settings();
    saved.Common.RebronLv = GameEntry::RebronMgr().GetMaxLv();
    saved.Locker.m_Lv = GameEntry::LockerMgr().GetMaxLv();
    saved.Marketing.m_Lv = GameEntry::MarketingMgr().GetMaxLv();
    for (int gate = 1; gate <= kGateCount; ++gate) {
      saved.GateGroup.AddOpenedGate(gate);
      saved.GateGroup.GetGateSetting(gate)->lv = Table<DRGateData>().MaxIdDataRow()->Id;
    }
    const DataTableMgrComponent& tables = GameEntry::DataTableMgr();
    saved.SportGroup.m_OpenedSports.assign(kAllSports.begin(), kAllSports.end());
    for (const SportEnum sport : kAllSports) {
      SportBaseSetting& setting = *saved.GetSportSetting(sport);
      setting.m_SportNum = tables.GetSportEquipmentMaxNum(sport);
      setting.m_Lv = tables.GetMaxLv(sport);
      setting.m_TimeLv = tables.GetTotalTimeLv(sport);
    }
    Quit();
  }
};

struct MonkeyRun {
  Venue venue;
  int fps;
  int seed;
  double seconds;
};

void PrintTo(const MonkeyRun& run, std::ostream* out) {
  static constexpr std::array kVenues = {"new", "middle", "full"};
  *out << fmt::format("{} venue, {} fps, seed {}", kVenues[static_cast<int>(run.venue)], run.fps, run.seed);
}

class HoldsMonkey : public Holds, public testing::WithParamInterface<MonkeyRun> {};

TEST_P(HoldsMonkey, NeverGetsStuckNorLogsAnErrorNorLeavesASaveThatDoesNotLoad) {
  const auto [venue, fps, seed, seconds] = GetParam();
  options.fps = fps;
  Make(venue);
  if (venue == Venue::New) {
    StartAsIs();
  } else {
    Start();
  }
  const MonkeyReport report = RunMonkey(Game(), seconds, seed);
  EXPECT_EQ(report.whyStuck, "");
  EXPECT_GT(report.actions, seconds / 2);
  Restart();
  EXPECT_TRUE(IsPlaying());
}

// The new venue has its tutorial to run through, and the full one its crowd.
INSTANTIATE_TEST_SUITE_P(, HoldsMonkey,
                         testing::Values(MonkeyRun{Venue::New, 60, 3, 150},
                                         MonkeyRun{Venue::Middle, 10, 13, 240},
                                         MonkeyRun{Venue::Full, 10, 8, 150}),
                         [](const auto& info) { return std::to_string(info.index); });

// What a kill may never lose once its price is saved, nor pay out twice: diamonds, rebirths, every level that
// is bought, cards, and claimed gifts and tasks. Gold and times move on by themselves while a game starts.
std::map<std::string, std::string> Bought(const Value& settings) {
  static constexpr std::array kBought = {
      "diamond",           "RebronLv",        "m_Lv",        "m_TimeLv",       "m_SportNum",
      "m_ProfitImproveLv", "m_TimeImproveLv", "openedGates", "m_OpenedSports", "upgradeLv",
      "upgradeExp",        "ClaimedIds",      "achievedTask"};
  std::map<std::string, std::string> bought;
  for (const auto& [key, object] : settings.Members()) {
    if (!object.IsMap()) continue;
    for (const auto& [name, value] : object.Members()) {
      if (std::ranges::find(kBought, name) != kBought.end()) bought[key + "." + name] = ToJson(value);
    }
  }
  return bought;
}

TEST_F(Holds, AGameKilledAtRandomMomentsWhileItBuysAndRebirthsStartsAgainFromAWholeSave) {
  constexpr int kKills = 6;
  constexpr double kHour = 3600;
  MakeMiddleVenue();
  std::mt19937 random(1);
  int rebirths = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE(kill);
    // Every other one comes to a venue with gold for its next rebirth, which autoplay buys at once, and is
    // killed soon after it.
    const bool is_rich = kill % 2 == 0;
    if (is_rich) Stored().Common.goldcoin = 1e45;
    const int rebirth_before = Stored().Common.RebronLv;
    StoreText(CommonSetting::settingName, ToJson(WriteValue(Stored().Common)));
    // An hour passes between two games.
    const std::string clock = fmt::format("2025-06-02 {:02}:00:00", 10 + 2 * kill);
    options.clock = *ParseWallClock(clock) + kHour;
    {
      ChildProcess playing({BuiltProgram("playtest"), "--profile", profile.Path(), "--fps", "30", "--seed",
                            std::to_string(kill), "--clock", clock},
                           {.input = is_rich ? "autoplay 20\nautoplay 900\n" : "autoplay 900\n"});
      if (is_rich) {
        ASSERT_TRUE(Eventually([&] { return std::ranges::count(playing.Output(), '\n') >= 2; }));
        EXPECT_THAT(playing.Output(), testing::HasSubstr(fmt::format("Rebirth{}", rebirth_before + 1)));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 3000)(random)));
      playing.Signal(SIGKILL);
      EXPECT_EQ(playing.ExitCode(), std::nullopt) << playing.Errors();
    }

    std::vector<Value::Member> stored;
    for (const auto& [key, text] : PreferenceFile(profile.Path()).ReadAll()) {
      if (key.starts_with("Setting.")) stored.emplace_back(key, ParseJson(std::get<std::string>(text)));
    }
    StartAsIs();
    EXPECT_EQ(Bought(Settings().Snapshot()), Bought(Value::Map(std::move(stored))));
    rebirths += Settings().Common.RebronLv - rebirth_before;
    Kill();
  }
  EXPECT_GE(rebirths, 1);
}

TEST_F(Holds, AFullVenueKeepsItsCrowdAndItsNumberOfObjectsLevel) {
  constexpr double kHour = 3600;
  constexpr double kSpell = 300;
  // The guests whom the game places at the sports on starting leave together some ten minutes later, and the
  // gates take a few minutes to fill the venue again.
  constexpr double kSettling = kHour / 3;
  options.fps = 10;
  MakeFullVenue();
  Start();
  Wait(kSettling);
  const int people = ShownPeopleCount();
  const int entities = ShownEntityCount();
  EXPECT_GE(people, 200);
  for (double played = kSettling; played < kSettling + kHour / 6; played += kSpell) {
    Wait(kSpell);
    EXPECT_NEAR(ShownPeopleCount(), people, people / 10) << played;
    EXPECT_NEAR(ShownEntityCount(), entities, entities / 10) << played;
  }
}

}  // namespace
}  // namespace fh
