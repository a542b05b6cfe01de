// Baseball, football and tennis, played by every number of players.
#include "engine/drawing/renderer.h"
#include "game/sports/figures/sport_animation_human.h"
#include "game/sports/group/base_multi_sport.h"
#include "game/sports/sports_test.h"

namespace fh {
namespace {

class BallGames : public SportsTest {
 protected:
  // Built after the start, which would fill it with customers.
  void StartWith(SportEnum sport) {
    // The order matters: the sport is opened and given its places in the live settings, and
    // UpdateAll then builds it from them.
    StartQuiet();
    GameEntry::SettingMgr().SportGroup.m_OpenedSports.push_back(sport);
    GameEntry::SettingMgr().GetSportSetting(sport)->m_SportNum = MostPlayers(sport);
    bool is_built = false;
    Sports().UpdateAll([&] { is_built = true; });
    // Guests may be sent once the callback has run; until then there is no finished ground to play
    // on.
    ASSERT_TRUE(WaitUntil([&] { return is_built; }));
  }

  static int MostPlayers(SportEnum sport) { return Tables().GetSportEquipmentMaxNum(sport); }
  // The cast is unchecked, so this is for sports whose building is a BaseMultiSport.
  static BaseMultiSport& Ground(SportEnum sport) { return static_cast<BaseMultiSport&>(Sport(sport)); }

  // Sent as a game pays, they have all queued before the break after it is over.
  void SendTogether(SportEnum sport, int players) {
    for (int count = 0; count < players; ++count) Send(sport);
  }
};

class EveryBallGame : public BallGames, public testing::WithParamInterface<std::tuple<SportEnum, bool>> {};

// Plays one game for each possible number of players in the same venue, so a player left over from
// one game would upset the sum of the next.
TEST_P(EveryBallGame, PaysOnceForEachPlayerHoweverManyTheyAre) {
  const auto [sport, is_boosted] = GetParam();
  StartWith(sport);
  for (int players = 1; players <= MostPlayers(sport); ++players) {
    SCOPED_TRACE(players);
    SendTogether(sport, players);
    if (is_boosted) Sports().SetFastExercise();
    // Read after the boost, so that both sides of the comparison are under the same conditions.
    // With 3 players the payment must be three times the profit of one.
    const double due = Sports().GetOneProfit(sport) * players;
    const double paid = NextPayment(sport);
    // Compared as a ratio, because the size of the sums differs between sports.
    EXPECT_NEAR(paid / due, 1, 1e-6);
  }
  EXPECT_TRUE(WaitUntil([] { return Customers().NormalCustomer().empty(); }, 200));
}

INSTANTIATE_TEST_SUITE_P(Sports, EveryBallGame,
                         testing::Combine(testing::Values(SportEnum::Baseball, SportEnum::Football,
                                                          SportEnum::Tennis),
                                          testing::Bool()),
                         [](const auto& game) {
                           // Gives names such as "Tennis" and "TennisBoosted"; they have to differ
                           // within the suite and may hold no spaces.
                           return std::string(SportName(std::get<0>(game.param))) +
                                  (std::get<1>(game.param) ? "Boosted" : "");
                         });

TEST_F(BallGames, TheMoundHasThePitchingMachineOrAPitcherButNeverBoth) {
  constexpr SportEnum kBaseball = SportEnum::Baseball;
  StartWith(kBaseball);
  for (int players = 1; players <= MostPlayers(kBaseball); ++players) {
    SCOPED_TRACE(players);
    SendTogether(kBaseball, players);
    const Object& machine = *FindActive("PitchingMachine");
    // Between games the machine is hidden, also after a game that used it.
    EXPECT_FALSE(machine.Require<Renderer>().IsEnabled());
    ASSERT_TRUE(WaitUntil([] { return Ground(kBaseball).SportedTime() > 0.1f; }, 60));

    // Each number of players has its own show, so 3 players must bring up "BaseballShow3".
    Object* show = FindActive(fmt::format("BaseballShow{}", players));
    ASSERT_NE(show, nullptr) << "A game of " << Ground(kBaseball).SportingNum();
    const auto figures = show->GetAllInChildren<SportAnimationHuman>();
    // A pitcher is told by position: a figure less than 1 from the machine stands on the mound.
    const bool has_pitcher = std::ranges::any_of(figures, [&](const SportAnimationHuman* figure) {
      return glm::distance(figure->Position(), machine.Position()) < 1;
    });
    // Two booleans that differ mean exactly one of the two is there.
    EXPECT_NE(machine.Require<Renderer>().IsEnabled(), has_pitcher);
    // Waiting for the payment also ends this game before the next players are sent.
    ASSERT_GT(NextPayment(kBaseball), 0);
  }
}

}  // namespace
}  // namespace fh
