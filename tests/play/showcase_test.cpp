/*
 * Plays a scene of its own with a walking crowd, obstacles and a form, launched anew for each test
 * and given a second to settle. The tests sample where people walk, count what is drawn, and type
 * and choose in the form.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_shapes.h"
#include "engine/objects/world.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "game/game_test.h"
#include "playtest/measures.h"

namespace fh {
namespace {

class Showcase : public GameTest {
 protected:
  Showcase() {
    options.scene = "../tests/scenes/showcase.lua";
    Launch();
    Wait(1);
  }
};

TEST_F(Showcase, TwoHundredPeopleKeepWalkingAndStayOutOfEveryObstacle) {
  const std::vector<NavMeshAgent*> agents = World::Root().GetAllInChildren<NavMeshAgent>();
  const std::vector<NavObstacle*> obstacles = World::Root().GetAllInChildren<NavObstacle>();
  ASSERT_EQ(agents.size(), 200);
  constexpr double kSeconds = 20, kInterval = 0.1;
  std::map<const NavMeshAgent*, std::vector<Vec3>> trails;
  for (double time = 0; time < kSeconds; time += kInterval) {
    Wait(kInterval);
    for (const NavMeshAgent* agent : agents) trails[agent].push_back(agent->GetObject().Position());
  }
  for (const auto& [agent, trail] : trails) {
    float walked = 0;
    // The walk starts from the first point itself, so that point adds no distance.
    for (Vec3 before = trail.front(); const Vec3 point : trail) {
      walked += glm::distance(std::exchange(before, point), point);
      for (const NavObstacle* obstacle : obstacles) {
        const Vec3 local = obstacle->GetObject().ToLocal(point);
        // In the obstacle's own space its footprint is a plain rectangle around the origin,
        // however it is turned. Height is left out.
        ASSERT_FALSE(Rect::Between(-obstacle->size / 2.f, obstacle->size / 2.f).Contains({local.x, local.z}));
      }
    }
    // At a speed of 1, this asks for more than 12 in 20 seconds.
    EXPECT_GT(walked, 0.6 * agent->speed * kSeconds);
  }
}

TEST_F(Showcase, ItIsDrawnWithinTheBudgetOfAVenue) {
  const DrawStats drawn = RunBenchmark(Game(), 2, true).drawn;
  EXPECT_THAT(drawn.draws, testing::AllOf(testing::Gt(150), testing::Le(400)));
  EXPECT_THAT(drawn.triangles, testing::AllOf(testing::Gt(60'000), testing::Le(150'000)));
}

TEST_F(Showcase, ItsFormTakesTypingAndAChoice) {
  Tap("Input");
  Game().Type("ようこそ");
  EXPECT_EQ(FindActive("Input")->Require<InputField>().GetText(), "ようこそ");

  Tap("Dropdown");
  Step(2);
  // Inactive buttons are skipped, so index 3 is the fourth option shown, which the dropdown
  // reports as 3.
  Game().Tap(FindActive("Dropdown/List")->GetAllInChildren<Button>(Inactive::Skip).at(3)->GetObject());
  EXPECT_EQ(FindActive("Dropdown")->Require<Dropdown>().GetValue(), 3);
}

}  // namespace
}  // namespace fh
