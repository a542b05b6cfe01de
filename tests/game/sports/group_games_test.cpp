#include <limits>

#include "engine/core/screen.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/renderer.h"
#include "engine/ui/event_system.h"
#include "framework/entities/entity_component.h"
#include "framework/events/event_component.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/sports/figures/multi_sport_animation.h"
#include "game/sports/figures/sport_animation_human.h"
#include "game/sports/group/base_multi_sport.h"
#include "game/sports/sport_events.h"
#include "game/sports/sports_test.h"

namespace fh {
namespace {

using Stage = MultiSportDetailedStage;
using testing::ElementsAre;
constexpr SportEnum kBasketball = SportEnum::Basketball;

class Basketball : public SportsTest {
 protected:
  static BaseMultiSport& Court() { return static_cast<BaseMultiSport&>(Sport(kBasketball)); }

  void StartWithQueue(int places, int waiting) {
    StartWithBasketball(places);
    GameEntry::Event().Subscribe<MultiSportStageChangeEventArgs>(
        &Sports(), [this](const auto& args) { stages.push_back(args.Stage); });
    for (int count = 0; count < waiting; ++count) Send(kBasketball);
  }
  [[nodiscard]] bool WaitFor(Stage stage) {
    return WaitUntil([&] { return !stages.empty() && stages.back() == stage; }, 60);
  }

  std::vector<Stage> stages;
};

TEST_F(Basketball, AGameTakesAsManyAsThereArePlacesAndTheRestPlayTheNext) {
  StartWithQueue(5, 8);
  ASSERT_TRUE(WaitFor(Stage::Show));
  EXPECT_TRUE(IsShown("BasketballShow5"));
  EXPECT_EQ(Court().LineUpPoint().LineUpNum(), 3);

  const double one = Sports().GetOneProfit(kBasketball);
  EXPECT_NEAR(NextPayment(kBasketball), one * 5, 0.5);
  ASSERT_TRUE(WaitFor(Stage::End));
  EXPECT_THAT(stages, ElementsAre(Stage::Prepared, Stage::StartEffect, Stage::Show, Stage::Hide,
                                  Stage::EndEffect, Stage::End));
  EXPECT_NEAR(NextPayment(kBasketball), one * 3, 0.5);
  EXPECT_TRUE(WaitUntil([] { return Customers().NormalCustomer().empty(); }, 120));
  EXPECT_EQ(Served(kBasketball), 8);
}

TEST_F(Basketball, TheBoostSkipsTheShowAndTheLifetimeCountStopsAtItsLimit) {
  constexpr int kMost = std::numeric_limits<int>::max();
  Stored().Common.GetSportForeverSetting(kBasketball).sportedCustomerCount = kMost - 1;
  StartWithQueue(3, 3);
  Sports().SetFastExercise();
  EXPECT_NEAR(NextPayment(kBasketball), Sports().GetOneProfit(kBasketball) * 3, 0.5);
  ASSERT_TRUE(WaitFor(Stage::End));
  EXPECT_THAT(stages, ElementsAre(Stage::Prepared, Stage::End));
  EXPECT_EQ(Served(kBasketball), kMost);
}

TEST_F(Basketball, AGameWhoseShowCannotBeShownStillPays) {
  StartWithQueue(2, 2);
  Edit(Tables().GetSportAnimations(kBasketball, 2)).EntityId = 1;
  EXPECT_NEAR(NextPayment(kBasketball), Sports().GetOneProfit(kBasketball) * 2, 0.5);
}

TEST_F(Basketball, TheShowMovesOnlyWhileItIsInView) {
  StartWithQueue(1, 1);
  Game().Look("BasketballSport");
  ASSERT_TRUE(WaitFor(Stage::Show));
  const auto ball_moves = [this] {
    const Object& ball = *FindActive("BasketballShow1/animationProps");
    const Vec3 before = ball.Position();
    Wait(0.3);
    return ball.Position() != before;
  };
  EXPECT_TRUE(ball_moves());
  Game().Look("SpawnSouth", 90);
  EXPECT_FALSE(ball_moves());
  Game().Look("BasketballSport");
  EXPECT_TRUE(ball_moves());
}

TEST_F(Basketball, TheBallHasTheSkinOfTheStage) {
  StartWithQueue(1, 2);
  const auto skin = [] { return FindActive("animationProps")->Require<Renderer>().SharedMaterial(); };
  ASSERT_TRUE(WaitFor(Stage::Show));
  const auto first = skin();
  Court().GetSetting().m_Lv = 100;
  ASSERT_TRUE(WaitFor(Stage::End));
  ASSERT_TRUE(WaitFor(Stage::Show));
  EXPECT_NE(skin(), first);
}

// With nobody queuing after the game, the pause before the next one never ends.
TEST_F(Basketball, TheSignCountsEachPhaseDownInTenthsAndRestsAtZero) {
  StartWithQueue(1, 1);
  const auto phase = [] { return TextOf("BasketballSport/timeText/dText"); };
  const auto seconds = [] { return TextOf("BasketballSport/timeText/text"); };
  ASSERT_TRUE(WaitUntil([&] { return phase() == "Playing"; }, 60));
  const float game = Court().SportTime();
  EXPECT_EQ(seconds(), fmt::format("{:.1f}", game));
  Wait(game / 2);
  EXPECT_NEAR(std::stof(seconds()), game / 2, 0.15);

  ASSERT_TRUE(WaitUntil([&] { return phase() == "Next game"; }, game));
  EXPECT_EQ(seconds(), fmt::format("{:.1f}", Court().WaitingTime()));
  Wait(Court().WaitingTime() + 1);
  EXPECT_EQ(seconds(), "0.0");
}

TEST_F(Basketball, TheRobotDoesItsRoundAfterAGameAndIsHomeForTheNext) {
  Stored().Basketball.m_Lv = 150;
  StartWithQueue(1, 2);
  Game().Look("BasketballSport");
  const Object& robot = *FindActive("Robot/animationedTransform");
  ASSERT_TRUE(WaitFor(Stage::End));
  Wait(2);
  EXPECT_GT(glm::length(robot.LocalPosition()), 2);
  ASSERT_TRUE(WaitFor(Stage::Prepared));
  EXPECT_EQ(robot.LocalPosition(), Vec3{});
  EXPECT_TRUE(IsShown("Robot/effectObj"));
}

TEST_F(Basketball, ACustomerGoesToTheUnplayedSportWithTheMostRoomAndToTheFirstOfEquals) {
  StartWithBasketball(1);
  const Ref<Customer> customer = Standing(JustInside());
  EXPECT_EQ(Sports().GetLineUpMinSport(*customer)->SportEnum(), SportEnum::Arrow);
  Send(SportEnum::Arrow);
  EXPECT_EQ(Sports().GetLineUpMinSport(*customer)->SportEnum(), kBasketball);
  customer->SportedEnums = {kBasketball};
  EXPECT_EQ(Sports().GetLineUpMinSport(*customer)->SportEnum(), SportEnum::Arrow);
  customer->SportedEnums.push_back(SportEnum::Arrow);
  EXPECT_FALSE(Sports().GetLineUpMinSport(*customer));
}

TEST_F(Basketball, AShowIsHiddenUntilItPlaysAndThenGivesEachFigureItsPlayersLook) {
  StartWithBasketball(5);
  const std::vector<HumanEnum> looks = {HumanEnum::BlackWoman, HumanEnum::WhiteMan, HumanEnum::WhiteWoman,
                                        HumanEnum::BlackMan, HumanEnum::BlackWoman};
  const std::optional<int> id = EntityExtension::ShowEntity<MultiSportAnimationsEntityLogic>(
      Tables().GetSportAnimations(kBasketball, 5)->EntityId,
      MultiSportAnimationsEntityLogicData::Create(looks, -1));
  ASSERT_TRUE(WaitUntil([&] { return GameEntry::Entity().HasEntity(*id); }));
  Entity& entity = *GameEntry::Entity().GetEntity(*id);
  auto& logic = *entity.LogicAs<MultiSportAnimationsEntityLogic>();
  Step(2);
  EXPECT_FALSE(logic.Visible());

  logic.SetVisible(true);
  logic.Play();
  const auto& figures = entity.GetObject().Require<SportAnimationsEntity>().animationHumans;
  ASSERT_GE(std::ssize(figures), std::ssize(looks));
  for (std::size_t i = 0; i < looks.size(); ++i) {
    const auto bodies = figures[i]->Bodies();
    for (int look = 0; look < std::ssize(bodies); ++look) {
      EXPECT_EQ(bodies[look]->GetObject().IsActiveSelf(), look == static_cast<int>(looks[i])) << i;
    }
  }
  GameEntry::Entity().HideEntity(*id);
}

// Every sport played in groups, built and looked at as the venue's camera does.
class GroupSport : public SportsTest, public testing::WithParamInterface<SportEnum> {};

TEST_P(GroupSport, LookedAtItsSignShowsClearOfTheButtonsBesideIt) {
  StartQuiet();
  Build(GetParam(), 1);
  const std::string sport = fmt::format("{}Sport", SportName(GetParam()));
  Game().Look(sport);
  ASSERT_TRUE(WaitUntil([&] { return IsShown(sport + "/timeText"); }));
  const Vec3 sign = Camera::Main()->WorldToScreenPoint(FindActive(sport + "/timeText")->Position());
  // Its middle and a little of each side; the plate is about a quarter of the screen wide.
  const float side = Screen::Width() * 0.1f;
  for (const float x : {sign.x - side, sign.x, sign.x + side}) {
    const Object* over = EventSystem::GraphicAt({x, sign.y});
    EXPECT_EQ(over, nullptr) << "at " << x << ", " << sign.y << ": " << over->Path();
  }
}

INSTANTIATE_TEST_SUITE_P(Sports, GroupSport,
                         testing::Values(SportEnum::Basketball, SportEnum::Baseball, SportEnum::Boxing,
                                         SportEnum::Football, SportEnum::Tennis, SportEnum::Fencing),
                         [](const auto& info) { return std::string(SportName(info.param)); });

}  // namespace
}  // namespace fh
