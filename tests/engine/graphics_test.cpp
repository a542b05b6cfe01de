/*
 * Checks the graphics of a canvas, first through their measured state and the screen report, then
 * through drawn pixels. The base fixture wraps a Lua snippet in a fresh canvas and steps a frame,
 * so that layout has run before anything is read. The derived fixture adds an offscreen window,
 * draws the frame and keeps a copy of its pixels. Colour checks read that copy, so a change shows
 * only after another draw.
 */
#include "engine/core/screen.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/command_buffer.h"
#include "engine/drawing/frame_drawer.h"
#include "engine/drawing/material.h"
#include "engine/drawing/mesh_renderer.h"
#include "engine/drawing/texture.h"
#include "engine/platform/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace fh {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

// One unit is one pixel, and `box(x, y, width, height, ...components)` counts from the bottom left.
class Graphics : public EngineTest {
 protected:
  static constexpr int kSide = 400;

  Graphics() { Screen::Resize(kSide, kSide); }

  // Replaces the canvas of an earlier call, so that cases in a loop do not see each other's boxes.
  // The local Lua functions can be used in the snippet: with puts a child into a box, and text
  // builds a component of size 20.
  Object& Show(const std::string& children) {
    if (canvas_) canvas_->Destroy();
    canvas_ = Load(R"(
      local function box(x, y, width, height, ...)
        return { name = "Box", pos = { x, y, 0 }, components = {
          { "RectTransform", anchorMin = 0, anchorMax = 0, pivot = 0, width = width, height = height }, ... } }
      end
      local function with(parent, child) table.insert(parent, child) return parent end
      local function text(words) return { "Text", text = words, size = 20 } end
      return { components = { "RectTransform", "Canvas" }, )" +
                   children + "}");
    // Destruction waits for the end of a step, so this both removes the old canvas and lays out
    // the new one.
    Step();
    return *canvas_;
  }

 private:
  Ref<Object> canvas_;
};

TEST_F(Graphics, AKeyFollowsTheLanguageAndIsMeasuredAnewButALiteralStays) {
  // A tab separates the key and the languages, the first being English and the last Korean.
  Localization::AddTexts("TestWord\tA rather long one\t短\t短\t短\t짧", "test");
  // Without a width or height the box takes its size from the text, which makes the measuring
  // visible.
  Text& text = *Show(R"(box(0, 0, nil, nil, { "Text", key = "TestWord", size = 20 }))").GetInChildren<Text>();
  EXPECT_GT(text.GetRectTransform().Size().x, 100);

  Localization::SetLanguage(TextLanguage::Korean);
  Step();
  EXPECT_EQ(text.GetText(), "짧");
  EXPECT_LE(text.GetRectTransform().Size().x, 20);

  // A literal that holds a tag, a placeholder and even a known key: none of it may be replaced
  // when the language changes.
  text.SetText("<b>{0}</b> TestWord");
  Localization::SetLanguage(TextLanguage::English);
  EXPECT_EQ(text.GetText(), "<b>{0}</b> TestWord");
}

// The six characters are as wide as the font is large, so one line needs six times the size.
TEST_F(Graphics, BestFitTakesTheLargestSizeThatShowsEverything) {
  const auto size_in = [&](const std::string& room, const std::string& more) {
    const std::string text = R"({ "Text", text = "一二三四五六", size = 40, minSize = 10, )" + more + "}";
    return Show("box(0, 0, " + room + ", " + text + ")").GetInChildren<Text>()->CurrentFit().fontSize;
  };
  // 6 x 40 = 240 fits into 300, so the full size stays; a width of 120 allows 120 / 6 = 20.
  EXPECT_EQ(size_in("300, 50", ""), 40);
  EXPECT_EQ(size_in("120, 50", ""), 20);
  // At 40 the text wraps to three characters a line, and two such lines are too high for 75. At 30
  // four fit a line and both lines fit the height.
  EXPECT_EQ(size_in("120, 75", "wrap = true"), 30);
  // With no height to keep to, the line limit decides: two lines of three characters in a width of
  // 90 give 30.
  EXPECT_EQ(size_in("90, nil", "wrap = true, maxLines = 2"), 30);
  // One line would need a size of about 3, but the search stops at the minimum of 10 even though
  // the text still does not fit.
  EXPECT_EQ(size_in("20, 50", ""), 10);
}

TEST_F(Graphics, InspectionNamesEachKindOfProblem) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(box(0, 0, 30, 30, text "Far too long"))", "is clipped"},
      {R"(box(340, 0, 100, 30, text "Off the edge"))", "is clipped"},
      {R"(with(box(0, 0, 50, 30, "RectMask"), box(0, 0, 150, 30, text "Cut by a mask")))", "is clipped"},
      {R"(with(box(100, 0, 50, 30, "RowLayout"), box(0, 0, nil, nil, text "Pushed out")))", "is clipped"},
      {R"(box(0, 0, 100, 30, text "One"), box(10, 5, 100, 30, text "Two"))", "'Two' overlaps 'One'"},
      {R"(box(0, 0, 200, 30, { "Text", key = "NoSuchKey", size = 20 }))", "'NoSuchKey' is missing"},
      {R"(box(0, 0, 100, 30, text "\u{10FFF0}"))", "U+10FFF0 is missing"},
      {R"(box(380, 0, 80, 80, "Image", "Button"))", "off screen"},
  };
  for (const auto& [children, problem] : cases) {
    Show(children);
    EXPECT_THAT(InspectScreen().problems, ElementsAre(HasSubstr(problem))) << children;
  }
}

TEST_F(Graphics, InspectionCountsOnlyWhatCanBeSeen) {
  // The large translucent image hides the text and the button listed before it. The group at alpha
  // 0 hides its text, and the last button is disabled but still visible.
  Show(R"(
    box(0, 0, 30, 30, text "Under the dimmer"),
    box(0, 100, 80, 80, "Image", "Button"),
    box(0, 0, 400, 400, { "Image", color = "#000000a0" }),
    box(0, 0, 30, 30, text "Faded away", { "CanvasGroup", alpha = 0 }),
    with(box(200, 200, 150, 100, { "ScrollView", content = "Box" }), with(with(box(0, 0, nil, 600),
      box(0, 485, 150, 30, text "Half in")), box(0, 0, 30, 30, "Image", "Button", text "Scrolled away"))),
    with(box(0, 300, 100, 80, "Image", { "Button", interactable = false }), box(0, 0, 100, 80, text "Buy")))");
  // The scrolled content is 600 high in a view of 100, so heights 500 to 600 are seen. "Half in"
  // spans 485 to 515 and is cut, yet this is no problem because it can be scrolled into view;
  // "Scrolled away" lies at the far end.
  const ScreenReport report = InspectScreen();
  EXPECT_THAT(report.problems, IsEmpty());
  EXPECT_THAT(report.texts,
              ElementsAre(Field(&ScreenItem::text, "Half in"), Field(&ScreenItem::text, "Buy")));
  // Asserted, because the next line reads the first entry. The button gets its name from the text
  // of its child.
  ASSERT_THAT(report.buttons, ElementsAre(Field(&ScreenItem::text, "Buy")));
  EXPECT_FALSE(report.buttons[0].enabled);
}

TEST_F(Graphics, AMisspeltStyleOrAnUnknownEmojiIsATemplateError) {
  // A misspelt key has to throw and must not be quietly ignored.
  EXPECT_THROW(Show(R"(box(0, 0, 9, 9, { "Image", sprite = { box = { radios = 2 } } }))"), TemplateError);
  EXPECT_THROW(Show(R"(box(0, 0, 9, 9, { "Image", sprite = "ball" }))"), TemplateError);
}

class DrawnGraphics : public Graphics {
 protected:
  // On black.
  DrawStats Draw(const std::string& children) {
    // The ground is listed first and so lies under the children.
    Show(R"(box(0, 0, 400, 400, { "Image", color = "#000000" }), )" + children);
    return Redraw();
  }
  DrawStats Redraw() {
    const DrawStats stats = FrameDrawer::Draw();
    // Kept until the next draw, so several points can be compared without reading the picture back
    // each time.
    pixels_ = FrameDrawer::Picture().ReadPixels();
    return stats;
  }
  // Each part to the nearest half.
  Vec3 At(int x, int y) const {
    // Rows are stored from the top while y counts from the bottom, so y 0 reads row 399.
    const std::uint8_t* pixel = &pixels_[((kSide - 1 - y) * kSide + x) * 4];
    // Values of 64 to 191 give 0.5, those below give 0 and those above give 1, which absorbs
    // smoothing and rounding.
    return glm::round(Vec3(pixel[0], pixel[1], pixel[2]) / 127.5f) / 2.f;
  }

  const Vec3 kBlack{0}, kWhite{1}, kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

 private:
  // Built after the base has set the screen size, and of the same size, so one unit stays one
  // pixel.
  Window window_{WindowOptions{.width = kSide, .height = kSide, .offscreen = true}};
  std::vector<std::uint8_t> pixels_;
};

TEST_F(DrawnGraphics, ABoxHasRoundCornersAnOutlineAndALip) {
  Draw(R"(box(50, 50, 300, 300, { "Image", sprite = { box = { color = "#ff0000", radius = 60,
    outline = 10, outlineColor = "#00ff00", lip = 20, lipColor = "#0000ff" } } }))");
  // The corner's circle has its centre at (110, 110) and a radius of 60; (55, 55) is about 78 away
  // and so outside it.
  EXPECT_EQ(At(55, 55), kBlack);
  EXPECT_EQ(At(200, 55), kGreen);
  EXPECT_EQ(At(200, 70), kBlue);
  // From the bottom edge at 50 come 10 of outline and 20 of lip, so the fill starts at 80 and ends
  // at 340 below the upper outline. Five pixels at either end are left out.
  for (int y = 85; y < 335; ++y) ASSERT_EQ(At(200, y), kRed) << "a seam at " << y;
}

TEST_F(DrawnGraphics, AHollowBoxPaintsOnlyItsCornersInItsOwnColour) {
  Draw(R"(box(0, 0, 400, 400, { "Image", color = "#ffffff" }),
    box(50, 50, 300, 300, { "Image", sprite = { box = { color = "#ff0000", radius = 60, hollow = true } } }))");
  // Hollow turns the box inside out: the four tips beyond the rounding are painted, and the inside
  // and the straight edges stay clear.
  EXPECT_THAT((std::array{At(51, 51), At(348, 51), At(51, 348), At(348, 348)}), Each(kRed));
  EXPECT_THAT((std::array{At(200, 52), At(52, 200), At(200, 200)}), Each(kWhite));
}

TEST_F(DrawnGraphics, FillsClipsAndGroupAlphaLeaveTheRightPart) {
  Draw(R"(box(0, 0, 100, 100, { "Image", fillAmount = 0.3 }),
    box(200, 0, 100, 100, { "Image", fill = "radial", fillAmount = 0.75 }),
    with(box(0, 200, 50, 100, "RectMask", { "CanvasGroup", alpha = 0.5 }), box(0, 0, 100, 100, "Image")))");
  // A fill of 0.3 ends at x 30, between the two points.
  EXPECT_THAT((std::array{At(25, 50), At(35, 50)}), ElementsAre(kWhite, kBlack));
  // Three quarters run clockwise from the top, so the upper left one stays empty.
  EXPECT_THAT((std::array{At(275, 75), At(275, 25), At(225, 25), At(225, 75)}),
              ElementsAre(kWhite, kWhite, kWhite, kBlack));
  // White at alpha 0.5 over black is 0.5, and the mask cuts the child, which is 100 wide, at x 50.
  EXPECT_THAT((std::array{At(45, 250), At(55, 250)}), ElementsAre(Vec3(0.5f), kBlack));
}

TEST_F(DrawnGraphics, SeparateLabelsShareDrawsButWhatOverlapsKeepsItsOrder) {
  const std::string plate = R"({ "Image", sprite = { box = { color = "#0000ff", radius = 4 } } })";
  std::string labels;
  for (int row = 0; row < 8; ++row) {
    labels += "box(0, " + std::to_string(row * 50) + ", 100, 40, " + plate + ", text '■'), ";
  }
  // Drawn one by one, the ground, eight plates and eight texts would take 17 draws.
  EXPECT_EQ(Draw(labels).draws, 3);
  EXPECT_EQ(At(50, 20), kWhite);

  // The extra plate covers the first label. Were it drawn along with the other plates, the text of
  // that label would show through on top.
  Draw(labels + "box(0, 0, 100, 40, " + plate + ")");
  EXPECT_EQ(At(50, 20), kBlue);
  EXPECT_EQ(At(50, 70), kWhite);
}

TEST_F(DrawnGraphics, ACanvasInTheWorldIsSeenThroughTheCameraAndAModelAsAPicture) {
  // Four units fill 400 pixels, so a unit is 100 pixels. The canvas measures 100 x 0.01 = 1 unit
  // around (1, 1) and covers pixels 250 to 350.
  Load(
      R"(return { { pos = { 0, 0, -50 }, components = { { "Camera", orthographic = true, orthographicSize = 2 } } },
    { pos = { 1, 1, 0 }, scale = 0.01, components = { { "RectTransform", width = 100, height = 100 },
      { "Canvas", inWorld = true }, { "Image", color = "#ff0000" } } } })");
  // Shown without the black ground, which would hide the world behind it.
  Show(R"(box(0, 0, 100, 100, { "Image", sprite = { model = { components = {
    { "MeshRenderer", mesh = { { shape = "box", size = 1, color = "#00ff00" } } } } } } }))");
  Redraw();
  EXPECT_EQ(At(300, 300), kRed);
  EXPECT_NE(At(240, 300), kRed);
  // The shading of the side that faces the viewer may round to full or to half green.
  EXPECT_THAT(At(50, 50), testing::AnyOf(kGreen, kGreen / 2.f));
}

TEST_F(DrawnGraphics, OnlyACanvasInTheWorldOverTheSceneLiesOverALateCommandBuffer) {
  Load(R"(local function sign(x, over)
      return { pos = { x, 0, 0 }, scale = 0.01, components = { { "RectTransform", width = 100, height = 100 },
        { "Canvas", inWorld = true, overScene = over }, { "Image", color = "#ff0000" } } }
    end
    return { { pos = { 0, 0, -50 }, components = { { "Camera", orthographic = true, orthographicSize = 2 } } },
      sign(-1, false), sign(1, true) })");
  // Only the mesh is needed; the inactive model itself is not drawn.
  const auto band = Load(R"(return require("Kit.shapes").model { active = false, glow = true,
    require("Kit.shapes").box { size = { 4, 0.5, 0.1 }, color = "#00ff00" } })")  // from y 0 to 0.5
                        .Require<MeshRenderer>()
                        .SharedMesh();
  Show("");
  const auto buffer = std::make_shared<CommandBuffer>();
  buffer->DrawMesh(band, Mat4{1}, Material::Default());
  Camera::Main()->AddCommandBuffer(CameraStage::AfterImageEffects, buffer);
  Redraw();
  // The signs reach from y 150 to 250 and the band from 200 to 250. Both signs are red at 170,
  // below the band; at 225 the band covers the left one and the right one covers the band.
  EXPECT_THAT((std::array{At(100, 170), At(100, 225), At(300, 170), At(300, 225)}),
              ElementsAre(kRed, kGreen, kRed, kRed));
}

}  // namespace
}  // namespace fh
