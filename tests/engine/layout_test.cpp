#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "support/pointer_test.h"

namespace fh {
namespace {

// Like wrapping text: it keeps its area as it gets narrower.
struct Prose : UIElement {
  void Describe(Fields& fields) override { FIELD(length); }
  // Asks for its full length but can go down to 50. Only this call is counted, so the counter
  // tells how often the layout starts measuring the element.
  Extent MeasureWidth() override {
    ++measurings;
    return {50, length};
  }
  // Twenty for each begun line: a length of 500 in a width of 200 makes three lines and a height
  // of 60.
  Extent MeasureHeight(float width) override { return Extent::Exactly(20 * std::ceil(length / width)); }

  float length = 0;
  int measurings = 0;
};

class Layouts : public PointerTest<> {
 protected:
  // The type has to be known before a template can name it.
  Layouts() { ComponentTypes::Add<Prose>(); }

  // Left, top, width and height within the parent.
  Vec4 Slot(std::string_view path) {
    // World rectangles count y upwards, so the distance from the top is the difference of the two
    // upper edges.
    const Rect own = The(path).WorldRect();
    const Rect parent = RectTransform::Of(The(path).GetObject().Parent())->WorldRect();
    return {own.x - parent.x, parent.Max().y - own.Max().y, own.width, own.height};
  }
};

TEST_F(Layouts, PlaceChildrenFromWhatTheyMeasure) {
  // Children are centred across a row by default: with padding 6 the first parent is 60 + 12 = 72
  // high, so A starts at (72 - 20) / 2 = 26. In the third case A would grow to 200 but is capped
  // at 100, and B takes the rest. In the fourth the text gets the 200 that A leaves. The grid has
  // columns of (210 - 10) / 2 = 100, and its lone last child is centred at 55. With no layout, a
  // width of -20 means 20 less than the anchors span.
  const std::tuple<const char*, Vec4, Vec4> cases[] = {
      {R"(node("P", {}, { { "RowLayout", padding = { 5, 6 }, gap = 10 } }, box("A", 40, 20), box("B", 30, 60)))",
       {5, 26, 40, 20},
       {55, 6, 30, 60}},
      {R"(box("P", 300, 50, { { "RowLayout", justify = "between", align = "stretch" } }, box("A", 40), box("B", 30, 10)))",
       {0, 0, 40, 50},
       {270, 20, 30, 10}},
      {R"(box("P", 300, 10, { "RowLayout" }, node("A", { grow = 2, maxSize = { 100, 99 } }), node("B", { grow = 1 })))",
       {0, 5, 100, 0},
       {100, 5, 200, 0}},
      {R"(box("P", 300, nil, { "RowLayout" }, box("A", 100, 20), node("B", {}, { { "Prose", length = 500 } })))",
       {0, 20, 100, 20},
       {100, 0, 200, 60}},
      {R"(box("P", 200, nil, { { "ColumnLayout", gap = 4 } }, node("A", {}, { { "Prose", length = 300 } }),
          node("X", { ignoreLayout = true, height = 99 }), node("B", { width = 20, height = 8, alignSelf = "end" })))",
       {0, 0, 200, 40},
       {180, 44, 20, 8}},
      {R"(node("P", { minSize = { 100, 0 } }, { { "StackLayout", justify = "end" } }, box("A", 40, 80), box("B", 20, 20)))",
       {30, 0, 40, 80},
       {40, 60, 20, 20}},
      {R"(box("P", 210, nil, { { "GridLayout", columns = 2, gap = 10, justify = "center" } },
          box("X", 1, 30), box("A", 1, 50), box("B", 1, 20)))",
       {110, 0, 100, 50},
       {55, 60, 100, 20}},
      {R"(box("P", 200, 100, {}, node("A", { anchorMin = 0, anchorMax = 1, width = -20 }),
          node("B", { anchorMin = 1, anchorMax = 1, pivot = 1 }, { { "Prose", length = 70 } })))",
       {10, 0, 180, 100},
       {130, 0, 70, 20}},
  };
  for (const auto& [lua, a, b] : cases) {
    Object& parent = Show(lua);
    EXPECT_THAT(Slot("A"), IsNear(a)) << lua;
    EXPECT_THAT(Slot("B"), IsNear(b)) << lua;
    // The next case uses the names A and B again, and a destroyed tree stays until the step;
    // without both, the lookup could find the old children.
    parent.Destroy();
    Step();
  }
}

TEST_F(Layouts, FollowChangesInTheTreeAndLeaveAnOffsetAlone) {
  Object& list =
      Show(R"(node("List", {}, { "ColumnLayout" }, box("A", 10, 10), box("B", 10, 20), box("C", 10, 40)))");
  // An offset on top of the place that the layout gives. It must survive each new layout and be
  // copied to the clone.
  The("C").SetAnchoredPosition({3, 0});
  The("A").GetObject().SetActive(false);
  Step();
  // With A inactive, B moves to the top and C follows at 20.
  EXPECT_THAT(Slot("C"), IsNear(Vec4(3, 20, 10, 40)));

  The("C").GetObject().Clone(&list).SetName("D");
  The("D").GetObject().SetSiblingIndex(0);
  Step();
  EXPECT_THAT(Slot("D"), IsNear(Vec4(3, 0, 10, 40)));
  // D, B and C count, 40 + 20 + 40, while the inactive A does not.
  EXPECT_EQ(The("List").Size().y, 100);

  The("B").GetObject().SetParent(&canvas);
  The("D").GetObject().Destroy();
  Step();
  EXPECT_EQ(The("List").Size().y, 40);
  EXPECT_THAT(MiddleOf("B"), IsNear(Screen::Size() / 2.f));
}

TEST_F(Layouts, OnlyWhatChangedIsMeasuredAgain) {
  Show(R"(node("Row", {}, { "RowLayout" }, node("A", {}, { { "Prose", length = 80 } }), box("B", 10, 10)))");
  // Read after the first layout, since only what comes later must not measure A again.
  const int measurings = The<Prose>("A").measurings;
  // A scale changes no size, and a wider sibling does not change what A asks for, so neither is a
  // reason to measure it.
  The("Row").GetObject().SetLocalScale(Vec3{2});
  The("B").SetWidth(30);
  Step(5);
  EXPECT_EQ(The("Row").Size().x, 110);
  EXPECT_EQ(The<Prose>("A").measurings, measurings);
}

TEST_F(Layouts, TheWholeDesignFitsEveryScreen) {
  Show(R"(node("Full", { anchorMin = 0, anchorMax = 1 }))");
  // The design is 750 by 1334, and the smaller of the two ratios sets the scale. On the first
  // screen that is 420 / 750 = 0.56, which gives a height of 980 / 0.56 = 1750; on the second it
  // is 667 / 1334 = 0.5, which gives a width of 2560.
  for (const auto& [screen, units] :
       {std::pair{Vec2(420, 980), Vec2(750, 1750)}, {Vec2(1280, 667), Vec2(2560, 1334)}}) {
    Screen::Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    Step();
    EXPECT_THAT(The("Full").Size(), IsNear(units));
    EXPECT_THAT(The("Full").WorldRect().Max(), IsNear(screen));
  }
}

TEST_F(Layouts, ALayerIsDrawnByItsOrderAndInheritsAlphaButNoClip) {
  Show(R"(box("Back", 10, 10, { "Graphic", "RectMask", { "CanvasGroup", alpha = 0.5 } },
    box("Top", 5, 5, { { "Canvas", overrideSorting = true, sortingOrder = 1 }, "Graphic" }),
    box("Middle", 5, 5, { "Graphic", { "CanvasGroup", alpha = 0.5 } })))");
  std::vector<std::tuple<std::string, float, bool>> drawn;
  for (const auto& [graphic, inherited] : Canvas::ScreenGraphics())
    drawn.emplace_back(graphic->GetObject().Name(), inherited.alpha, inherited.clip.has_value());
  // Alphas multiply down the tree, so "Middle" has 0.5 x 0.5 = 0.25. "Top" comes last although it
  // stands before "Middle", and it escapes the mask.
  EXPECT_EQ(drawn, (decltype(drawn){{"Back", 0.5f, true}, {"Middle", 0.25f, true}, {"Top", 0.5f, false}}));
}

}  // namespace
}  // namespace fh
