/*
 * Checks which reminders are pending after the game is paused and that a return clears them.
 * PauseAt moves the clock, pauses and lists the delivery times, and the tests compare these with
 * the settings in force.
 */
#include "engine/host/notifications.h"

#include "engine/objects/world.h"
#include "engine/time/wall_clock.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/team_settings.h"
#include "game/game_test.h"

namespace fh {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Reminders : public GameTest {
 protected:
  // Their delivery times, after a pause at this time.
  std::vector<std::string> PauseAt(const std::string& time) {
    Away(*ParseWallClock(time) - Game().WallClock());
    Step();
    EXPECT_TRUE(Notifications::Pending().empty());
    World::NotifyPause(true);
    // The second pause without a return must not leave a second set behind.
    World::NotifyPause(true);
    std::vector<std::string> times;
    for (const Notification& each : Notifications::Pending())
      times.push_back(FormatWallClock(each.deliveryTime));
    return times;
  }
};

TEST_F(Reminders, APauseSchedulesOneSetAndAReturnCancelsIt) {
  Start();
  // Two hours after the pause, then noon of the next calendar day. With offlineVip the first
  // becomes ten hours, 01:00 to 11:00.
  EXPECT_THAT(PauseAt("2025-06-02 23:30:00"),
              ElementsAre(StartsWith("2025-06-03 01:30"), "2025-06-03 12:00:00"));
  GameEntry::SettingMgr().Common.offlineVip = true;
  EXPECT_THAT(PauseAt("2025-06-03 01:00:00"),
              ElementsAre(StartsWith("2025-06-03 11:00"), "2025-06-04 12:00:00"));
}

TEST_F(Reminders, TheNextCupIsAnnouncedForTheNextEightOClock) {
  Start();
  SportTeamGroupSetting& teams = GameEntry::SettingMgr().SportTeamGroup;
  teams.Teams = {{.SportType = 2, .TeamRank = 1}, {.SportType = 7, .TeamRank = 1}};
  teams.UnlockDay = 1;
  EXPECT_EQ(PauseAt("2025-06-30 07:59:00").back(), "2025-06-30 08:00:00");
  // Eight o'clock sharp already counts as missed, so the cup moves to the next day, here across a
  // month's end.
  EXPECT_EQ(PauseAt("2025-06-30 08:00:00").back(), "2025-07-01 08:00:00");

  teams.MatchType = 2;
  World::NotifyPause(true);
  EXPECT_THAT(Notifications::Pending().back().body, testing::HasSubstr("Tennis"));
  // Writing the text must leave the current MatchType as it was.
  EXPECT_EQ(teams.MatchType, 2);
}

}  // namespace
}  // namespace fh
