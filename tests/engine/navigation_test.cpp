/*
 * Sends an agent across grounds described in Lua and judges its walks by the trail it leaves and
 * the place where it ends. Walking owns one yard with obstacles, an area and raised ground; its
 * constructor rebuilds the navigation data before a test asks for a way, and Walk steps the engine
 * until the agent has no destination left. The last test asks for paths directly, without an
 * agent, over a field crowded with obstacles.
 */
#include "engine/navigation/navigation.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_shapes.h"
#include "support/engine_test.h"

namespace fh {
namespace {

constexpr AreaMask kOutside = 1;
// A mask has one bit for each area number: 9 is 1 + 8, the bits of area 0 and area 3.
constexpr AreaMask kInsideToo = 9;

// A wall across the middle, a court of area 3, a fenced pen without a gate, and a raised deck.
class Walking : public EngineTest {
 protected:
  // The members below are initialised before this body runs, so the rebuild already finds the
  // whole yard.
  Walking() {
    Navigation::RebuildNow();
    agent.areaMask = kOutside;
  }

  // Walks until the agent has no destination, or for long enough; returns the points that it passed.
  std::vector<Vec3> Walk(double frame = kFrame) {
    std::vector<Vec3> trail;
    // The limit of 40 seconds ends a walk that never arrives, and the position checks then fail
    // instead of the test hanging.
    for (double time = 0; time < 40 && agent.HasDestination(); time += frame) {
      engine.Step(frame);
      trail.push_back(walker.Position());
    }
    return trail;
  }
  // The rectangle's second axis is the world's z; height plays no part.
  static bool Enters(const std::vector<Vec3>& trail, Rect rect) {
    return std::ranges::any_of(trail, [&](Vec3 point) { return rect.Contains({point.x, point.z}); });
  }

  // The obstacle is 1 by 10 and turned by 90 degrees, so it lies along x from -5 to 5.
  static constexpr Rect kWall{-5, -0.5f, 10, 1};
  // The court spans 10 to 16 in x and -5 to 5 in z. This is 0.3 less on each side, so that walking
  // along its edge does not count as entering.
  static constexpr Rect kCourt{10.3f, -4.7f, 5.4f, 9.4f};
  Object& yard = Load(R"(return { components = { { "NavGround", size = { 40, 40 } } },
    { name = "Wall", rot = { 0, 90, 0 }, components = { { "NavObstacle", size = { 1, 10 } } } },
    { pos = { 13, 0, 0 }, components = { { "NavArea", area = 3, size = { 6, 10 } } } },
    { components = { { "NavObstacle", line = { { -20, 12 }, { -12, 13 }, { -12, 20 } } } } },
    { pos = { -15, 0.4, -15 },
      components = { { "NavGround", outline = { { -3, -3 }, { 3, -3 }, { 0, 4 } } } } },
    { name = "Walker", pos = { 0, 0, -4 }, components = { "NavMeshAgent" } } })");
  // Initialised in the order of declaration: the yard first, then the walker found in it, then its
  // agent.
  Object& walker = *yard.Find("Walker");
  NavMeshAgent& agent = walker.Require<NavMeshAgent>();
};

TEST_F(Walking, GoesRoundAWallAtItsSpeedAndEndsOnItsTargetAtAnyFrameRate) {
  for (const double frame : {kFrame, 0.25}) {
    agent.Warp({0, 0, -4});
    agent.SetDestination({1, 0, 4});
    const std::vector<Vec3> trail = Walk(frame);
    EXPECT_EQ(walker.Position(), Vec3(1, 0, 4));
    EXPECT_FALSE(Enters(trail, kWall));
    // Steps times frame times speed is the way walked. Round the wall's end at x = 5 it is about
    // 6.1 + 1 + 5.3 = 12.4, and a little more for keeping clear of the wall.
    EXPECT_NEAR(trail.size() * frame * agent.speed, 13, 1.2);
    EXPECT_LT(AngleBetween(walker.Forward(), Vec3(1, 0, 4) - trail[trail.size() - 3]), 5);
  }
}

TEST_F(Walking, ReachesAPlaceRightBesideAWallAndLeavesItAgain) {
  // Both targets are 0.1 from a face of the wall, on opposite sides, so the second walk starts
  // close to the wall and has to go round it.
  for (const Vec3 target : {Vec3{0, 0, -0.6f}, Vec3{0, 0, 0.6f}}) {
    agent.SetDestination(target);
    EXPECT_FALSE(Enters(Walk(), kWall));
    EXPECT_EQ(walker.Position(), target);
    EXPECT_TRUE(agent.IsOnNavMesh());
  }
}

TEST_F(Walking, TellsWhatCanBeReached) {
  const Vec3 start{0, 0, -4};
  EXPECT_TRUE(Navigation::CanReach(start, {13, 0, 0}, kInsideToo));
  EXPECT_FALSE(Navigation::CanReach(start, {13, 0, 0}, kOutside));
  // The ground ends at 20 in x and z, so the fence cuts off its corner, and this point is half a
  // unit behind it. The next ones, at x = 25, are off the ground.
  EXPECT_FALSE(Navigation::CanReach(start, {-12.5f, 0, 16})) << "just behind the fence";
  EXPECT_FALSE(Navigation::CanReach(start, {25, 0, 0}));
  EXPECT_FALSE(Navigation::CanReach({25, 0, 0}, start));
}

TEST_F(Walking, KeepsOutOfAnAreaUnlessTheWalkWasGrantedItOrBeginsThere) {
  agent.Warp({13, 0, -8});
  // The mask is wide only while the destination is set. With a target beyond the court the walk
  // goes round, though the straight line crosses it; with a target inside, below, it still arrives
  // after the mask is narrowed.
  agent.areaMask = kInsideToo;
  agent.SetDestination({13, 0, 8});
  agent.areaMask = kOutside;
  EXPECT_FALSE(Enters(Walk(), kCourt));

  agent.areaMask = kInsideToo;
  agent.SetDestination({13, 0, 2});
  agent.areaMask = kOutside;
  Walk();
  EXPECT_EQ(walker.Position(), Vec3(13, 0, 2));

  // The walker now stands in the court with the narrow mask. It may move about there and also
  // leave.
  for (const Vec3 target : {Vec3{12, 0, -3}, Vec3{0, 0, -4}}) {
    agent.SetDestination(target);
    Walk();
    EXPECT_EQ(walker.Position(), target);
  }
}

TEST_F(Walking, ClimbsOntoHigherGround) {
  // The target's height is 0 and the deck's is 0.4: the walker ends at the height of the ground,
  // not at that of the target.
  agent.SetDestination({-15, 0, -15});
  Walk();
  EXPECT_THAT(walker.Position(), IsNear(Vec3(-15, 0.4f, -15)));
}

TEST_F(Walking, FindsANewWayAfterARebuildThatReportsInALaterFrame) {
  agent.SetDestination({0, 0, -18});
  Step(10);
  // Puts the wall across the way of a walk already begun, which has to bend round it without a new
  // destination.
  yard.Find("Wall")->SetPosition({0, 0, -10});
  int reports = 0;
  Object& gone = Object::Create("Gone");
  Navigation::Rebuild(&yard, [&] { ++reports; });
  Navigation::Rebuild(&gone, [&] { ++reports; });
  // The second report belongs to an object whose references expire before it is due, so it must
  // not come: one report in the end, not two.
  gone.ExpireReferences();
  EXPECT_EQ(reports, 0);
  EXPECT_FALSE(Enters(Walk(), {-5, -10.5f, 10, 1}));
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(walker.Position(), Vec3(0, 0, -18));
}

TEST_F(Walking, StoppedOrDisabledItStaysWhereItIsPut) {
  agent.SetDestination({0, 0, -18});
  Step(10);
  agent.SetEnabled(false);
  // Off the ground and above it. Enabling the agent again must neither pull the walker back nor
  // resume the old walk.
  walker.SetPosition({50, 2, 0});
  agent.SetEnabled(true);
  Step(10);
  EXPECT_EQ(walker.Position(), Vec3(50, 2, 0));
  EXPECT_FALSE(agent.IsOnNavMesh());
}

using WideGround = EngineTest;

TEST_F(WideGround, PathsAmongManyObstaclesTakeNoLongDetours) {
  Load(R"(local field = { components = { { "NavGround", size = { 150, 150 } } } }
    for i = 1, 120 do
      field[i] = { pos = { math.random(-70, 70), 0, math.random(-70, 70) }, rot = { 0, math.random(90), 0 },
        components = { { "NavObstacle", size = { math.random(4), math.random(4) } } } }
    end
    return field)");
  Navigation::RebuildNow();
  RandomStream random(7);
  int reached = 0;
  for (int walk = 0; walk < 500; ++walk) {
    const Vec3 from{random.Float(-70, 70), 0, random.Float(-70, 70)};
    const Vec3 to{random.Float(-70, 70), 0, random.Float(-70, 70)};
    if (!Navigation::CanReach(from, to)) continue;
    ++reached;
    float length = 0;
    // exchange yields the previous point and stores the new one, so the sum runs from the start
    // through each corner in turn.
    for (Vec3 at = from; const Vec3 corner : Navigation::FindPath(from, to).corners) {
      length += glm::distance(std::exchange(at, corner), corner);
    }
    // For 100 units of distance a path may take 115. The fixed 5 is for short walks, where going
    // round a single obstacle weighs heavily.
    EXPECT_LT(length, glm::distance(from, to) * 1.1f + 5);
  }
  // Pairs without a way are skipped above; this keeps the skipping from hollowing out the test.
  EXPECT_GT(reached, 480);
}

}  // namespace
}  // namespace fh
