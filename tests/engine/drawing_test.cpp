/*
 * Draws small models and compares pixels, draw counts and triangle counts with values worked out
 * by hand. Tests load a scene, aim or adjust the fixture's camera, and ask for the colour seen at
 * a world position, which draws a fresh frame each time. Glowing surfaces keep their plain colour,
 * so blending and shadows can be checked as exact fractions. Some tests hook an overlay or a
 * command buffer into the frame to draw by hand at a chosen moment.
 */
#include "support/drawing_test.h"

#include "engine/drawing/command_buffer.h"
#include "engine/drawing/lighting.h"
#include "engine/drawing/material.h"
#include "engine/drawing/mesh_renderer.h"
#include "engine/drawing/model_picture.h"
#include "engine/drawing/shader.h"

namespace fh {
namespace {

using Drawing = DrawingTest;
using Cameras = EngineTest;

// A ground that shows as pure white, so whatever darkens or tints it can be read straight from the
// colour.
constexpr const char* kWhiteGround = "s.patch { size = { 40, 40 }, glow = true },";

TEST_F(Cameras, ConversionsAgreeAndAnOverhangingViewportIsCutToTheScreen) {
  Screen::Resize(540, 960);
  Camera& camera = Load("return { pos = { 5, 160, 9 }, rot = { 45, 228, 0 }, components = { 'Camera' } }")
                       .Require<Camera>();
  const Vec3 focus = camera.GetObject().ToWorld({0, 0, 230});
  const Vec3 point = focus + Vec3{3, 1, -2};
  // The offset in pixels between two nearby points with the whole screen and the first field of
  // view, kept to compare with the narrower view below.
  const Vec3 whole = camera.WorldToScreenPoint(point) - camera.WorldToScreenPoint(focus);

  // Starts halfway up and asks for a full height, so the upper half of it hangs over the screen.
  // Of 960 pixels only 480 to 960 remain, and the middle of the view moves to (270, 720).
  camera.rect = {0, 0.5f, 1, 1};
  camera.fieldOfView = 5;
  EXPECT_EQ(camera.PixelRect(), (Rect{0, 480, 540, 480}));
  const Vec3 screen = camera.WorldToScreenPoint(point);
  // Halving both the angle and the height keeps the scale in pixels, so the old offset still holds
  // around the new middle. The tolerance is there because the tangent of an angle is not quite
  // linear.
  EXPECT_LT(glm::distance(screen, Vec3{270, 720, 230} + whole), 0.5f) << "half the angle on half the screen";
  EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(point));
  const Ray ray = camera.ScreenPointToRay(screen);
  EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsNear(point));
  EXPECT_TRUE(camera.ViewFrustum().Intersects(Bounds::Around(point, Vec3{1})));
  // At a distance of about 230 an angle of 5 degrees shows roughly 10 units to either side of the
  // middle. Thirty units up, seen at a pitch of 45 degrees, is about 21 and so out of view.
  EXPECT_FALSE(camera.ViewFrustum().Intersects(Bounds::Around(focus + kUp * 30.f, Vec3{1})));
}

TEST_F(Drawing, MarkingsACentimetreApartStayApartAtTheFarthestZoom) {
  camera.orthographic = false;
  LookFrom({45, 228, 0}, 450);
  // The green patch lies 0.01 above a larger red one and fills the whole picture, so any red at
  // all means that the depth buffer could not tell the two apart.
  LoadModel(R"(glow = true,
    s.patch { size = { 300, 300 }, pos = { 0, 0.01, 0 }, color = "#00ff00" },
    s.patch { size = { 400, 400 }, color = "#ff0000" })");
  Screen::Resize(540, 960);
  FrameDrawer::Draw();
  const std::vector<std::uint8_t> pixels = FrameDrawer::Picture().ReadPixels();
  int reddened = 0;
  // Pixels are four bytes each, so a stride of four visits just the red parts.
  for (std::size_t red = 0; red < pixels.size(); red += 4) reddened += pixels[red] > 0;
  EXPECT_EQ(reddened, 0);
}

TEST_F(Drawing, ShadowsFallAwayFromTheSunHoweverAModelIsTurnedAndNeverDarkenTwice) {
  // The sun shines down and towards positive x at 45 degrees, so the wall of height 4 throws its
  // shadow from x 0.5 to 4.5. The blob lies around x 3, z 2, and the two overlap in part.
  Load(
      "return { components = { { 'Lighting', sunDirection = { 1, -1, 0 }, shadowColor = { 0, 0, 0, 0.5 } } } "
      "}");
  LoadModel(kWhiteGround);
  // Half a turn must not turn the shadow with the model: it still has to fall towards positive x.
  LoadModel("rot = { 0, 180, 0 }, s.box { size = { 1, 4, 4 } }");
  Load("return { pos = { 3, 0, 2 }, components = { { 'BlobShadow', size = 4 } } }");

  EXPECT_THAT(SeenAt({-2, 0, 0}), IsColor(1, 1, 1));
  EXPECT_THAT(SeenAt({2, 0, -1.5f}), IsColor(0.5, 0.5, 0.5)) << "the wall's";
  EXPECT_THAT(SeenAt({4, 0, 3}), IsColor(0.5, 0.5, 0.5)) << "the blob's";
  // Black at alpha 0.5 leaves half of the white. Two shadows laid over each other would leave
  // 0.25, so 0.5 here shows that the ground is darkened once.
  EXPECT_THAT(SeenAt({4, 0, 1.5f}), IsColor(0.5, 0.5, 0.5)) << "both";
  EXPECT_GT(SeenAt({0, 4, 0}).r, 0.9f) << "the wall's own top";
}

TEST_F(Drawing, TransparentThingsBlendFromFarToNearUnlessTheirOrderSaysOtherwise) {
  LoadModel(kWhiteGround);
  LoadModel("pos = { 0, 2, 0 }, s.disc { radius = 3, glow = true, color = '#0000ff80' }");
  Object& far = LoadModel("pos = { 0, 1, 0 }, s.disc { radius = 3, glow = true, color = '#ff000080' }");
  // Red is farther away and goes first: white becomes (1, 0.5, 0.5), and blue over that gives
  // (0.5, 0.25, 0.75).
  EXPECT_THAT(SeenAt({}), IsColor(0.5, 0.25, 0.75));
  far.Require<MeshRenderer>().OwnMaterial().order = 1;
  // The higher order now puts red last: blue over white is (0.5, 0.5, 1), and red over that is
  // (0.75, 0.25, 0.5).
  EXPECT_THAT(SeenAt({}), IsColor(0.75, 0.25, 0.5));
  // Asking for its own material must give the renderer a separate one, or the new order would
  // reach everything that uses the default.
  EXPECT_EQ(Material::Default()->order, 0);
}

TEST_F(Drawing, OnlyWhatIsInViewIsDrawnAndSmallMeshesShareADraw) {
  for (int x = -8; x <= 60; x += 2) LoadModel("shadow = false, s.box {}").SetPosition({x, 0, 0});
  LoadModel("layer = 3, shadow = false, s.box {}");
  // Mask 1 holds layer 0 alone, so the box on layer 3 is skipped although it stands in view at the
  // origin.
  camera.cullingMask = 1;
  const DrawStats boxes = FrameDrawer::Draw();
  EXPECT_EQ(boxes.draws, 1);
  // Ten of the 35 boxes in the row are in view, with ten triangles each.
  EXPECT_EQ(boxes.triangles, 10 * 10);

  LoadModel("shadow = false, s.grid(50, 50, { 4, 4 }, s.box { color = '#ff0000', glow = true })");
  // The grid is one model of 2500 boxes, or 25,000 triangles. Staying below a tenth of that takes
  // culling within the model, not just of whole models.
  EXPECT_LT(FrameDrawer::Draw().triangles, 25'000 / 10);
  // The grid is centred with a spacing of 4, so boxes stand at 2, 6, 10 and so on to either side.
  // These four must not be lost to the culling.
  for (const float x : {-6.f, 6.f}) {
    for (const float z : {-6.f, 6.f}) EXPECT_THAT(SeenAt({x, 1, z}), IsColor(1, 0, 0));
  }
}

TEST_F(Drawing, BonesMoveVerticesAndThePaletteColoursSlots) {
  // Inactive, so the scene leaves it out and only the overlay below draws it, with bones of its
  // own.
  const Object& model =
      LoadModel(R"(active = false, material = { palette = { "#ff0000", "#0000ff" } }, glow = true,
    s.disc { slot = 1 }, s.disc { slot = 2, bone = 1 })");
  const auto& renderer = model.Require<MeshRenderer>();
  // Both discs are modelled at the origin; the second bone moves its disc 5 along x. Slots count
  // from 1, so slot 2 takes the second palette colour.
  const std::array bones{Mat4{1}, ComposeMatrix({5, 0, 0}, kNoRotation, Vec3{1})};
  FrameDrawer::SetOverlay([&] {
    const GpuPass pass({&FrameDrawer::Picture(), {}, camera.ViewMatrix(), camera.ProjectionMatrix()});
    Gpu::Draw(
        {.mesh = renderer.SharedMesh().get(), .material = renderer.SharedMaterial().get(), .bones = bones});
  });
  EXPECT_THAT(SeenAt({}), IsColor(1, 0, 0));
  EXPECT_THAT(SeenAt({5, 0, 0}), IsColor(0, 0, 1));
}

TEST_F(Drawing, ALateCommandBufferDrawsOverTheSceneUntilItIsRemoved) {
  LoadModel(kWhiteGround);
  const auto& buried =
      LoadModel("active = false, s.disc { pos = { 0, -5, 0 }, glow = true, color = '#ff0000' }");
  const auto buffer = std::make_shared<CommandBuffer>();
  // The disc lies 5 below the ground, so it can only show if the buffer ignores the depth of the
  // scene. The default material is used, so the red has to come from the mesh.
  buffer->DrawMesh(buried.Require<MeshRenderer>().SharedMesh(), Mat4{1}, Material::Default());
  camera.AddCommandBuffer(CameraStage::AfterImageEffects, buffer);
  EXPECT_THAT(SeenAt({}), IsColor(1, 0, 0));
  camera.RemoveCommandBuffer(CameraStage::AfterImageEffects, buffer);
  EXPECT_THAT(SeenAt({}), IsColor(1, 1, 1));
}

TEST_F(Drawing, AModelsPictureFitsItOnAClearBackgroundInTheMiddleOfAFrame) {
  const Object& model = LoadModel(
      "active = false, pos = { 70, 0, 0 }, s.sphere { radius = 9, glow = true, color = '#00ff00' }");
  std::shared_ptr<RenderTexture> picture;
  FrameDrawer::SetOverlay([&] {
    picture = DrawModelPicture(model, {.width = 64, .height = 64});
    // Clears whatever target is current. If drawing the picture left its own target in place, this
    // would wipe the picture and leave the frame without its blue.
    Gpu::Clear({0, 0, 1, 1});
  });
  EXPECT_THAT(SeenAt({}), IsColor(0, 0, 1)) << "the frame goes on where it was";
  // The sphere nearly touches the sides of the 64 pixel picture, so a point 6 pixels in is green,
  // while the corner stays fully transparent.
  EXPECT_EQ(PixelOf(*picture, {6, 32}), Vec4(0, 1, 0, 1));
  EXPECT_EQ(PixelOf(*picture, {3, 3}), Vec4(0));
}

TEST_F(Drawing, UnderACoveringOverlayOnlyTheCamerasThatDrawIntoATextureDraw) {
  LoadModel("shadow = false, s.disc { radius = 3, glow = true, color = '#ff0000' }");
  Camera& pictured = Object::Create("Pictured").Add<Camera>();
  pictured.orthographic = true;
  pictured.orthographicSize = 10;
  // The same view as the main camera's, so the disc would appear in both and the number of draws
  // tells which cameras ran.
  pictured.GetObject().SetRotation(camera.GetObject().Rotation());
  pictured.GetObject().SetPosition(camera.GetObject().Position());
  pictured.targetTexture = std::make_shared<RenderTexture>(32, 32, RenderTexture::Kind::Scene);

  FrameDrawer::SetScreenCovered(true);
  EXPECT_EQ(FrameDrawer::Draw().draws, 1);
  EXPECT_THAT(Vec3(PixelOf(*pictured.targetTexture, {16, 16})), IsColor(1, 0, 0));
  EXPECT_THAT(SeenAt({}), testing::Not(IsColor(1, 0, 0)));
  FrameDrawer::SetScreenCovered(false);
  EXPECT_EQ(FrameDrawer::Draw().draws, 2);
  EXPECT_THAT(SeenAt({}), IsColor(1, 0, 0));
}

TEST_F(Drawing, EverythingIsUploadedAgainToANewWindow) {
  LoadModel("s.disc { radius = 3, glow = true, color = '#ff0000' }");
  EXPECT_THAT(SeenAt({}), IsColor(1, 0, 0));
  // The GPU goes away with the window while the scene stays loaded, so the next frame has to
  // upload its meshes and textures afresh.
  window.reset();
  EXPECT_FALSE(Gpu::IsAvailable());
  window.emplace(WindowOptions{.offscreen = true});
  EXPECT_THAT(SeenAt({}), IsColor(1, 0, 0));
}

TEST_F(Drawing, ABrokenShaderIsReportedOnceAndTheRestIsDrawn) {
  LoadModel(kWhiteGround);
  LoadModel("s.box {}")
      .Require<MeshRenderer>()
      .OwnMaterial()
      .SetShader(std::make_shared<Shader>("bad", "void main("));
  errors.Expect("'bad' does not compile");
  // This frame and the one drawn for the colour below both meet the broken shader, yet the message
  // may be logged only once.
  FrameDrawer::Draw();
  EXPECT_THAT(SeenAt({9, 0, 9}), IsColor(1, 1, 1));
  EXPECT_EQ(errors.CountLogged("does not compile"), 1);
  EXPECT_THROW(LoadModel("material = { shader = 'missing' }"), TemplateError);
}

}  // namespace
}  // namespace fh
