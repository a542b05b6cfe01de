// The pace of the first venue. docs/content.md has the command for the whole game.

#include <map>

#include "game/game_test.h"
#include "playtest/autoplay/autoplay.h"

namespace fh {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr double kMinute = 60;

using Pace = GameTest;

TEST_F(Pace, ANewPlayerReachesTheFirstRebirthInTimeAndAlwaysHasSomethingToBuy) {
  options.fps = 10;
  StartAsIs();
  std::map<std::string, double> minutes;
  std::map<std::string, double> held_back;
  for (int stretch = 0; stretch < 3 && !minutes.contains("Rebirth2"); ++stretch) {
    const AutoplayReport report = RunAutoplay(Game(), 30 * kMinute);
    for (const auto& [name, second] : report.milestones) minutes[name] = second / kMinute;
    for (const auto& [rebirth, stretches] : report.stretches) {
      for (const AutoplayReport::Stretch& part : stretches) {
        for (const auto& [cause, seconds] : part.heldBack) {
          held_back[cause] += seconds;
          // None is the bottleneck for good; a venue just rebuilt may wait a little for its first guests.
          if (part.seconds >= 10 * kMinute) {
            EXPECT_LE(seconds, part.seconds / 2) << cause << ", rebirth " << rebirth;
          }
        }
      }
    }
    EXPECT_LE(report.longestFirstWait, 2 * kMinute);
  }
  EXPECT_THAT(minutes["Basketball"], AllOf(Ge(3), Le(10)));
  EXPECT_THAT(minutes["Baseball"], AllOf(Ge(minutes["Basketball"]), Le(minutes["Rebirth2"])));
  EXPECT_THAT(minutes["Rebirth2"], AllOf(Ge(30), Le(90)));
  // Each is seen to hold the venue back for a while: a full line, or a sport left idle.
  for (const char* cause : {"gates", "lockers", "marketing"})
    EXPECT_GT(held_back[cause], kMinute / 2) << cause;
  EXPECT_THAT(HostCalls("ShowReward"), testing::IsEmpty());
}

TEST_F(Pace, APlayerWhoTakesVideosWatchesTheWindfallsThatTheMainScreenOffers) {
  options.fps = 10;
  StartAsIs();
  const AutoplayReport report = RunAutoplay(Game(), 6 * kMinute, {}, /*takes_videos=*/true);
  EXPECT_TRUE(report.videos.contains("InvestorPanel"));
  EXPECT_TRUE(report.videos.contains("BusPanel"));
  EXPECT_THAT(HostCalls("ShowReward"), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace fh
