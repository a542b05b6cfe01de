/*
 * Checks the outline, the translucent panes and the timed turn by their results: the colour seen
 * at a point, or the angle reached. The fixture loads a black sky first, so a colour other than
 * black comes from what the test itself has put there. The tests add a component, let frames or
 * seconds pass, then change a setting and look again.
 */
#include "engine/drawing/mesh.h"
#include "engine/drawing/mesh_renderer.h"
#include "engine/drawing/shader.h"
#include "game/presentation/rendering/alpha_baked_order.h"
#include "game/presentation/rendering/animation_helpers.h"
#include "game/presentation/rendering/outline_post_effect.h"
#include "support/drawing_test.h"

namespace fh {
namespace {

class Rendering : public DrawingTest {
 protected:
  Rendering() { Load("return { components = { { 'Lighting', sky = '#000000' } } }"); }
};

// The patch reaches 3 units from its centre, so the two probes lie 0.15 and 0.55 outside its edge.
// Without blur only the first is green; two iterations must carry the band to the second.
TEST_F(Rendering, TheOutlineIsABandRoundItsTargetThatWidensWithTheBlur) {
  Object& target = LoadModel("s.patch { size = { 6, 6 }, glow = true, color = '#ff0000' }");
  auto& outline = camera.GetObject().Add<OutlinePostEffectCmdBuffer>();
  outline.shader = Shader::Find("outline");
  outline.outlineShader = Shader::Find("silhouette");
  outline.targetObject = target;
  outline.iteration = 0;
  Step();
  const Vec3 beside{3.15f, 0, 0};
  const Vec3 farther{0, 0, 3.55f};
  EXPECT_GT(SeenAt(beside).g, 0.5f);
  EXPECT_THAT(SeenAt({2.7f, 0, 0}), IsColor(1, 0, 0));
  EXPECT_THAT(SeenAt(farther), IsColor(0, 0, 0));
  outline.iteration = 2;
  EXPECT_GT(SeenAt(farther).g, 0.1f);

  outline.targetObject = nullptr;
  Step();
  EXPECT_THAT(SeenAt(beside), IsColor(0, 0, 0));
  EXPECT_THAT(SeenAt({}), IsColor(1, 0, 0));
}

TEST_F(Rendering, TheBakedOrderShowsTheNearerPaneOnTopFromEverySide) {
  // Four panes round the origin, red on +x and +z and blue opposite, in an object that lies on its back.
  Object& panes =
      LoadModel(R"(rot = { -90, 0, 0 }, bottom = true, glow = true, children = { { name = "Center" } },
    { rot = { 90, 0, 0 }, s.around(4, 3, function(i)
      return s.sheet { color = i <= 2 and "#ff000080" or "#0000ff80",
        points = { { -1, -1, 0 }, { -1, 1, 0 }, { 1, 1, 0 }, { 1, -1, 0 } } }
    end) })");
  // Copied before the component is added, so the order it bakes cannot alter what the last check
  // compares with.
  const std::vector<std::uint32_t> original = panes.Require<MeshRenderer>().SharedMesh()->Data().triangles;
  auto& order = panes.Add<AlphaBakedOrder>();
  for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
    LookFrom({0, yaw, 0}, 100);
    Step();
    const bool is_red_nearer = yaw >= 180;
    // Both colours have an alpha of about a half over black. With red in front, red gives 0.5 and
    // the blue behind it 0.5 * 0.5 = 0.25.
    EXPECT_THAT(SeenAt({}), IsColor(is_red_nearer ? 0.5 : 0.25, 0, is_red_nearer ? 0.25 : 0.5)) << yaw;
  }
  order.SetEnabled(false);
  EXPECT_EQ(panes.Require<MeshRenderer>().SharedMesh()->Data().triangles, original);
}

TEST_F(Rendering, TheRotationWaitsTakesTheShortWayAndRunsAgain) {
  Object& object = Object::Create("Turning");
  auto& rotation = object.Add<Animation_RotateZ>();
  rotation.rotate = {0, 0, 270};
  rotation.delayTime = 0.5f;
  Wait(1);
  // After the delay of 0.5 the turn has run for half of its one second. The short way to 270 is
  // -90, so the halfway angle is -45.
  EXPECT_NEAR(EulerAngles(object.LocalRotation()).z, -45, 2);
  Wait(0.75);
  // At 1.75 seconds the first turn is over, so only another run can bring the reset object to -90.
  object.SetLocalRotation(kNoRotation);
  Wait(1.5);
  EXPECT_NEAR(EulerAngles(object.LocalRotation()).z, -90, 0.1);
}

}  // namespace
}  // namespace fh
