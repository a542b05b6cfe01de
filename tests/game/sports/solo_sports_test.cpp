#include <set>

#include "engine/animation/animator.h"
#include "game/foundation/tables/asset_rows.h"
#include "game/sports/sports_test.h"
#include "game/sports/swimming/swimming_sport.h"

namespace fh {
namespace {

constexpr int kAllPlaces = 8;

class Swimming : public SportsTest {
 protected:
  static constexpr SportEnum kPool = SportEnum::Swimming;

  static Animator& FirstBoard() { return RequireActive("Springboard/showObj").Require<Animator>(); }
  static float DiveSeconds() {
    return Sport(kPool).SportPoints().front().As<SwimmingSportPoint>()->GetAnimationedTime();
  }

  void StartADive() {
    StartQuiet();
    Build(kPool, 1);
    Send(kPool);
    EXPECT_EQ(FirstBoard().CurrentState(), "Empty");
    ASSERT_TRUE(WaitUntil([] { return IsShown("SwimmingDiveAnimation"); }));
  }
};

TEST_F(Swimming, ABoardOrABlockAppearsWithEachPlace) {
  struct Case {
    int places, boards, blocks;
  };
  StartQuiet();
  for (const Case& bought : {Case{1, 1, 0}, Case{3, 1, 2}, Case{4, 2, 2}, Case{kAllPlaces, 2, 6}}) {
    Build(kPool, bought.places);
    Step(2);
    EXPECT_EQ(CountShown("Springboard/showObj"), bought.boards) << bought.places;
    EXPECT_EQ(CountShown("SwimmingTable/showObj"), bought.blocks) << bought.places;
  }
}

TEST_F(Swimming, ABoardBouncesInStepWithItsOwnDiverEvenIfItIsRebuiltMeanwhile) {
  StartADive();
  Wait(1.2);
  EXPECT_EQ(FirstBoard().CurrentState(), "dive");

  GameEntry::SettingMgr().GetSportSetting(kPool)->m_Lv = 25;
  Build(kPool, 4);
  Step(2);
  ASSERT_TRUE(IsShown("SwimmingStage2"));
  EXPECT_EQ(FirstBoard().CurrentState(), "dive");
  EXPECT_GT(DiveSeconds(), 1.2f);
  EXPECT_NEAR(FirstBoard().StateTime(), DiveSeconds(), 0.05);
  EXPECT_EQ(RequireActive("Springboard/showObj[2]").Require<Animator>().CurrentState(), "Empty");

  EXPECT_GT(NextPayment(kPool), 0);
  EXPECT_EQ(DiveSeconds(), -1);
  EXPECT_EQ(FirstBoard().CurrentState(), "Empty");
}

TEST_F(Swimming, NoBoardBouncesOnceItsPlaceIsCleared) {
  StartADive();
  Step(2);
  Sport(kPool).Clear();
  Build(kPool, 1);
  Step(2);
  EXPECT_EQ(DiveSeconds(), -1);
  EXPECT_EQ(FirstBoard().CurrentState(), "Empty");
}

TEST_F(Swimming, ABoardStaysStillUnderASwimmerWhoseFigureCannotBeShown) {
  StartQuiet();
  errors.Expect("NoSuchDiver");
  Build(kPool, 1);
  Edit(Table<DREntity>().GetDataRow(Table<DRSwimmingAnimations>().GetDataRow(1)->EntityId)).AssetName =
      "NoSuchDiver";
  Send(kPool);
  ASSERT_TRUE(WaitUntil([] { return IsShown("WaitingCircle"); }));
  EXPECT_EQ(DiveSeconds(), -1);
  EXPECT_EQ(FirstBoard().CurrentState(), "Empty");
  EXPECT_GT(NextPayment(kPool), 0);
}

using Golf = SportsTest;

TEST_F(Golf, TheBallFliesOutOverTheCourse) {
  StartQuiet();
  Build(SportEnum::Golf, 1);
  Send(SportEnum::Golf);
  ASSERT_TRUE(WaitUntil([] { return IsShown("GolfAnimation/Ball"); }));
  const Object& ball = RequireActive("GolfAnimation/Ball");
  const Vec3 tee = Sport(SportEnum::Golf).SportPoints().front()->CustomerPosition();
  EXPECT_TRUE(WaitUntil([&] { return ball.Position().y > 3; }, 3));
  EXPECT_TRUE(WaitUntil([&] { return ball.Position().y < 0.5f && ball.Position().x < tee.x - 8; }, 3));
}

using Skating = SportsTest;

TEST_F(Skating, ASkaterGoesFromFigureToFigureWithoutAJoltAndTheCircleFollows) {
  constexpr float kLongestStep = 0.2f;
  StartQuiet();
  Build(SportEnum::Skate, 1);
  Edit(Tables().GetDRSportTime(SportEnum::Skate)).Time = 90;
  Send(SportEnum::Skate);
  ASSERT_TRUE(WaitUntil([] { return IsShown("SkateAnimation/Circle") && IsShown("WaitingCircle"); }));
  Object& skater = *RequireActive("SkateAnimation/Circle").Parent();
  const Object& circle = RequireActive("WaitingCircle");

  std::set<std::string> states;
  for (int frame = 0; frame < 80 * options.fps; ++frame) {
    const Vec3 before = skater.Position();
    Step();
    states.emplace(skater.Require<Animator>().CurrentState());
    ASSERT_LT(HorizontalDistance(before, skater.Position()), kLongestStep);
    ASSERT_LT(HorizontalDistance(circle.Position(), skater.Position()), kLongestStep);
  }
  using testing::StartsWith;
  EXPECT_THAT(states, testing::ElementsAre(StartsWith("flourish "), StartsWith("glide "), StartsWith("jump "),
                                           StartsWith("spin ")));
}

}  // namespace
}  // namespace fh
