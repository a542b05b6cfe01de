/*
 * Drives the venue's camera with drags, pinches, wheel turns and presses, and checks where world
 * points end up on the screen. Expected positions come from projecting a point through the camera
 * itself, so the checks hold for whatever view the game starts with. A gesture leaves the camera
 * moving for a while, so the tests wait for it to rest before they measure. The same projection
 * aims the fingers at the sign and the balloon.
 */
#include "engine/core/screen.h"
#include "engine/drawing/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/canvas_drawer.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/game_test.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/taps/base_click_eventer.h"

namespace fh {
namespace {

// Counts taps apart from presses, so a test can tell a press that was let go without a tap from
// one that is still held.
struct Target : BaseClickEventer {
  void OnClick() override { ++taps; }
  void PointDownAction() override { is_pressed = true; }
  void PointUpAction() override { is_pressed = false; }

  int taps = 0;
  bool is_pressed = false;
};

class VenueView : public GameTest {
 protected:
  static CameraActionMgr& Rig() { return *CameraActionMgr::Instance(); }
  static Vec2 OnScreen(Vec3 point) { return Rig().Camera().WorldToScreenPoint(point); }
  void Settle() {
    // Both states have to end: a focus in progress is tracked apart from ordinary movement. A
    // timeout fails the test but returns only from this helper.
    ASSERT_TRUE(WaitUntil([] { return !Rig().IsMove() && !Rig().IsFocus(); }));
  }
};

TEST_F(VenueView, TheGroundFollowsTheFingerInAnyWindow) {
  Start();
  for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{1280, 720}}) {
    Screen::Resize(size.x, size.y);
    Step(2);
    const Vec3 spot = Rig().CameraOffset();
    // A fraction of the window rather than fixed pixels: (189, 384) in the 540 x 960 window and
    // (448, 288) in the 1280 x 720 one.
    const Vec2 finger = Screen::Size() * Vec2{0.35f, 0.4f};
    Game().Drag(OnScreen(spot), finger);
    Settle();
    // The ground point that was grabbed must lie under the finger where the drag ended, to within
    // 4 pixels.
    EXPECT_LT(glm::distance(OnScreen(spot), finger), 4);
  }
}

TEST_F(VenueView, ZoomAndFocusStayWithinTheirBounds) {
  Start();
  Game().Pinch(100, 200);
  EXPECT_LT(Rig().distance, Rig().defaultDistance);
  Game().TurnWheel(-100);
  Step();
  EXPECT_EQ(Rig().distance, Rig().maxDistance);

  Rig().SaveDistance();
  Rig().FocusCameraOnTarget({1000, 7, 10}, 50);
  // Saving again while the focus is under way must not replace the first saved distance:
  // CorrectDistance below still returns to the maximum and not to 50.
  Rig().SaveDistance();
  // A wheel turn during the focus must not change where it ends, hence the exact 50 below.
  Game().TurnWheel(1);
  Settle();
  EXPECT_EQ(Rig().distance, 50);
  // The target lies far outside the venue and above the ground, so its x is held within bounds and
  // its height is dropped.
  EXPECT_LT(Rig().CameraOffset().x, 100);
  EXPECT_EQ(Rig().CameraOffset().y, 0);
  Rig().CorrectDistance();
  EXPECT_EQ(Rig().distance, Rig().maxDistance);
}

TEST_F(VenueView, AHalfScreenShowsTheUpperHalfWhereItWas) {
  Start();
  const Vec3 beyond = Rig().CameraOffset() + Vec3{-9, 0, -4};
  const Vec2 before = OnScreen(beyond);
  Rig().HalfBottom(true);
  // Halving the view must not shift what was already in the upper half. The point on the near side
  // of the centre, checked next, falls out of view instead.
  EXPECT_LT(glm::distance(OnScreen(beyond), before), 3);
  EXPECT_FALSE(Rig().IsInView(Rig().CameraOffset() + Vec3{5, 0, 5}));
}

// The plate of the sign over basketball, as wide as it shows on the screen.
float SignWidthOnScreen(const Camera& camera) {
  // Picks the second RectTransform found under timeText, so this depends on the order of the nodes
  // there.
  const Object& plate =
      RequireActive("BasketballSport/timeText").GetAllInChildren<RectTransform>()[1]->GetObject();
  const Rect rect = RectTransform::Of(&plate)->LocalRect();
  const Vec3 left = plate.ToWorld(Vec3(rect.x, rect.y, 0));
  const Vec3 right = plate.ToWorld(Vec3(rect.Max().x, rect.y, 0));
  // Dropping the depth leaves the distance in pixels between the two ends of the plate's lower
  // edge.
  return glm::distance(Vec2(camera.WorldToScreenPoint(left)), Vec2(camera.WorldToScreenPoint(right)));
}

TEST_F(VenueView, TheSignOverAGroupSportKeepsItsSizeAndKeepsOutFromUnderTheButtons) {
  Stored().SportGroup.m_OpenedSports.push_back(SportEnum::Basketball);
  Start();
  ASSERT_TRUE(WaitUntil([] { return IsShown("BasketballSport/timeText"); }));
  const Vec3 sign = RequireActive("BasketballSport/timeText").Position();
  std::vector<float> widths;
  for (const float distance : {Rig().minDistance, Rig().defaultDistance, Rig().maxDistance}) {
    Rig().FocusCameraOnTarget(sign, distance);
    Settle();
    Step();
    widths.push_back(SignWidthOnScreen(Rig().Camera()));
  }
  EXPECT_GT(widths[1], 60);
  // The width at the default distance is the yardstick: both extremes may differ from it by 3
  // percent.
  EXPECT_NEAR(widths[0] / widths[1], 1, 0.03);
  EXPECT_NEAR(widths[2] / widths[1], 1, 0.03);

  const auto is_drawn = [] {
    // Looks at the renderer and not at the object: RequireActive must still find the sign while it
    // is not drawn.
    return RequireActive("BasketballSport/timeText").GetAllInChildren<WorldCanvasRenderer>()[0]->IsEnabled();
  };
  EXPECT_TRUE(is_drawn());
  Game().Drag(OnScreen(sign), Screen::Size() * Vec2{0.5f, 0.12f});
  Settle();
  Step();
  EXPECT_FALSE(is_drawn());
  // The sign has moved with the ground since the first drag, so its place on the screen is worked
  // out again.
  Game().Drag(OnScreen(sign), Screen::Size() * Vec2{0.5f, 0.5f});
  Settle();
  Step();
  EXPECT_TRUE(is_drawn());
}

TEST_F(VenueView, OnlyAQuickPressThatStaysPutIsATap) {
  Start();
  Object& balloon = Object::Create("Balloon");
  // On the line from the camera to the ground point it looks at, 40 units nearer to the camera, so
  // the middle of the view hits it.
  balloon.SetPosition(Rig().CameraOffset() - Rig().GetObject().Forward() * 40.f);
  balloon.Add<BoxCollider>();
  const Target& target = balloon.Add<Target>();

  Hold("Balloon", 0.15);
  EXPECT_EQ(target.taps, 1);
  // Too long for a tap, so the limit lies between 0.15 and 0.25 seconds. The count checked after
  // the drag covers this press as well.
  Hold("Balloon", 0.25);
  // Also when the camera may not follow, and so stays at rest.
  Rig().CanInput = false;
  Game().Drag(OnScreen(balloon.Position()), OnScreen(balloon.Position()) + Vec2{60, 0});
  EXPECT_EQ(target.taps, 1);
  // A press that does not become a tap must still send its release.
  EXPECT_FALSE(target.is_pressed);
}

}  // namespace
}  // namespace fh
