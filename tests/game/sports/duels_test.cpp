// The rings of boxing and the pistes of fencing.
#include <map>

#include "engine/animation/animator.h"
#include "game/sports/duels/duel_sport.h"
#include "game/sports/sports_test.h"

namespace fh {
namespace {

class Duels : public SportsTest, public testing::WithParamInterface<SportEnum> {
 protected:
  static constexpr int kPlatforms = 4;

  void SetUp() override { StartQuiet(); }

  static bool IsBoxing() { return GetParam() == SportEnum::Boxing; }
  static std::string Platform() { return IsBoxing() ? "Ring" : "Piste"; }
  // A cast to a reference throws if the sport is of another kind, so a wrong parameter fails at
  // once.
  static BaseMultiSport& Hall() { return dynamic_cast<BaseMultiSport&>(Sport(GetParam())); }

  // The numbers of the platforms that show a substitute opponent.
  static std::vector<int> WithSubstitute() {
    // Collected in rising order, so the result can be compared with a plain list.
    std::vector<int> numbers;
    for (int number = 1; number <= kPlatforms; ++number) {
      Object& platform = RequireActive(fmt::format("{}[{}]", Platform(), number));
      if (platform.Find("singleFightObj")->IsActive()) numbers.push_back(number);
    }
    return numbers;
  }

  void StartABout(int players) {
    for (int count = 0; count < players; ++count) Send(GetParam());
    // Waits until the bout is under way, since the players first have to walk in.
    ASSERT_TRUE(WaitUntil([] { return Hall().SportedTime() > 0.1f; }, 90));
    ASSERT_EQ(Hall().SportingNum(), players);
  }
};

TEST_P(Duels, APlatformAppearsForEveryTwoPlaces) {
  // Half the places, rounded up: 5 places need 3 platforms. Fencing shows the remaining 1 as
  // empty, boxing shows none.
  for (const auto& [places, platforms] : {std::pair{1, 1}, {2, 1}, {4, 2}, {5, 3}, {8, 4}}) {
    Build(GetParam(), places);
    Step(2);
    EXPECT_EQ(CountShown(Platform() + "/showObj"), platforms) << places;
    EXPECT_EQ(CountShown(Platform() + "/emptyObj"), IsBoxing() ? 0 : kPlatforms - platforms) << places;
  }
}

TEST_P(Duels, OnlyAPlayerWithoutAPartnerGetsASubstituteAndOnlyForTheBout) {
  using Numbers = std::vector<int>;
  // Of 3 players two share the first platform and the third is alone on the second, so the list is
  // {2}. With 4 nobody is alone.
  for (const auto& [players, hosts] : {std::pair{1, Numbers{1}}, {3, Numbers{2}}, {4, Numbers{}}}) {
    Build(GetParam(), players);
    StartABout(players);
    EXPECT_EQ(WithSubstitute(), hosts) << players;
    EXPECT_GT(NextPayment(GetParam()), 0);
    EXPECT_EQ(WithSubstitute(), Numbers{}) << players;
    // The payment comes before the hall is free, and the next round rebuilds it.
    ASSERT_TRUE(WaitUntil([] { return !Hall().IsSporting(); }));
  }
}

TEST_P(Duels, ThePlayersComeOutBesideThePlacesTheyFoughtFrom) {
  constexpr int kPlayers = 5;
  Build(GetParam(), kPlayers);
  std::vector<Ref<Customer>> players;
  for (int count = 0; count < kPlayers; ++count) players.push_back(Send(GetParam()));
  ASSERT_TRUE(WaitUntil([] { return Hall().SportStage() == BaseMultiSport::MultiSportStage::Sporting; }, 90));

  // Exits are noted while the players still stand at their places, because afterwards nothing ties
  // a player to the place.
  std::map<const Customer*, Vec3> exits;
  for (const Ref<Customer>& player : players) {
    for (const Ref<BaseSportPoint>& place : Hall().SportPoints()) {
      if (HorizontalDistance(player->Position(), place->CustomerPosition()) < 0.2f)
        exits[player.Get()] = place.As<DuelSportPoint>()->ExitCustomerPoint();
    }
  }
  // Everyone must have been matched, or the lookup below would add an exit at a default position.
  ASSERT_EQ(exits.size(), kPlayers);
  Step(2);
  for (const Ref<Customer>& player : players)
    EXPECT_LT(HorizontalDistance(player->Position(), exits[player.Get()]), 0.01f);
}

TEST_P(Duels, ASubstituteKeepsInStepWhenTheHallIsRebuiltDuringItsBout) {
  constexpr double kSwingSeconds = 6;
  Build(GetParam(), 1);
  // A bout of 20 seconds is still running after the wait and the rebuild.
  Edit(Tables().GetDRSportTime(GetParam())).Time = 20;
  StartABout(1);
  Wait(8.4);
  GameEntry::SettingMgr().GetSportSetting(GetParam())->m_Lv = 25;
  // The new level calls for other art, so the platform is replaced in mid-bout and its substitute
  // has to pick up where the old one was.
  Build(GetParam(), 1);
  Step(2);
  EXPECT_EQ(WithSubstitute(), std::vector{1});
  if (!IsBoxing()) return;
  const Animator& sandbag = RequireActive("Ring/singleFightObj").Require<Animator>();
  // About 8.5 seconds into the bout the sandbag is 2.5 seconds into its second swing of 6. One
  // that began anew with the rebuild would be near 0.
  EXPECT_NEAR(sandbag.StateTime(), Hall().SportedTime() - kSwingSeconds, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Sports, Duels, testing::Values(SportEnum::Boxing, SportEnum::Fencing),
                         [](const auto& sport) { return std::string(SportName(sport.param)); });

}  // namespace
}  // namespace fh
