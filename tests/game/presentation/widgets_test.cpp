/*
 * Builds small interface trees from inline layout text, plays presses and swipes on them and reads
 * back texts, colours, sizes and positions. Show puts a tree on the canvas, and The finds a
 * component in it by the name of its node, so the names in the layouts and in the checks have to
 * match. Effects that run over time are given a wait before they are read. Several tests also pass
 * counts or indices beyond what the layout holds, to see them limited.
 */
#include "engine/ui/canvas.h"
#include "game/presentation/form_base_test.h"
#include "game/presentation/widgets/button_effects.h"
#include "game/presentation/widgets/buttons.h"
#include "game/presentation/widgets/center_on_child.h"
#include "game/presentation/widgets/easy_auto_grid.h"
#include "game/presentation/widgets/gauges.h"
#include "game/presentation/widgets/item_money_add.h"
#include "game/presentation/widgets/labels.h"
#include "game/presentation/widgets/stretching_view.h"

namespace fh {
namespace {

using Widgets = FormBaseTest;

TEST_F(Widgets, AHeldButtonRepeatsFasterAndFasterWhileItCan) {
  Show(R"(box("Up", 200, 100, { "Graphic", "ConsecutiveButton" }))");
  auto& button = The<ConsecutiveButton>("Up");
  int fired = 0;
  button.AddClickListener(&canvas, [&] { ++fired; });
  // Reads and clears the counter in one go, so each figure covers its own interval and nothing
  // from before.
  const auto fired_within = [&](double seconds) {
    Wait(seconds);
    return std::exchange(fired, 0);
  };
  Press(MiddleOf("Up"));
  EXPECT_EQ(fired_within(1), 4);
  fired_within(1);
  EXPECT_EQ(fired_within(1), 30);

  button.SetInteractable(false);
  EXPECT_EQ(fired_within(1), 0);
  button.SetInteractable(true);
  // The finger never left the button, yet the repeat starts again at its slow pace: at most 5 in a
  // second, not 30.
  EXPECT_LE(fired_within(1), 5);

  // The button is 200 wide, so 300 to the side takes the finger well off it, and the repeat has to
  // stop without a release.
  Slide({300, 0}, 1);
  EXPECT_EQ(fired_within(1), 0);
  Release();
  button.SetInteractable(false);
  // A press that began on a disabled button stays dead when the button is enabled under it, unlike
  // the earlier one that began while it was enabled.
  Press(MiddleOf("Up"));
  button.SetInteractable(true);
  EXPECT_EQ(fired_within(1), 0);
}

TEST_F(Widgets, APriceButtonSwitchesItsLabelsAndTintsThemAll) {
  Show(R"(box("Buy", 200, 100, { "Graphic", "UButtonText" },
    node("m_Text", {}, { "Text" }), node("m_DisableText", {}, { "Text" })))");
  auto& button = The<UButtonText>("Buy");
  // The argument holds a backslash and an n as two characters, as a text from a table would; the
  // label must show a real line break.
  button.SetText("a\\nb");
  EXPECT_EQ(The<Text>("m_Text").GetText(), "a\nb");
  Press(MiddleOf("Buy"));
  // The pressed tint has to reach the label, which is a child of the button, and not just the
  // button's own graphic.
  EXPECT_NE(The<Text>("m_Text").Tint(), Color{});

  button.SetInteractable(false);
  EXPECT_FALSE(The("m_Text").GetObject().IsActive());
  EXPECT_TRUE(The("m_DisableText").GetObject().IsActive());
  EXPECT_TRUE(InheritedBy(The("m_DisableText").GetObject()).isGrey);
}

TEST_F(Widgets, APulseStartedTwiceEndsWithOneStop) {
  Show(R"(box("Hint", 10, 10, { "Graphic", { "ButtonShinning", _image = "." } }))");
  auto& pulse = The<ButtonShinning>("Hint");
  pulse.StartShinning();
  // A second start must not leave a second pulse running, or the single stop below would not bring
  // the colour back to its default.
  pulse.StartShinning();
  Wait(1.5);
  EXPECT_NEAR(The<Graphic>("Hint").GetColor().r, 0.7, 0.02);
  pulse.StopShinning();
  Wait(0.3);
  EXPECT_EQ(The<Graphic>("Hint").GetColor(), Color{});
}

TEST_F(Widgets, MarksThatWereHiddenComeBack) {
  Show(
      R"(node("Marks", {}, { "Image", "UListShow" }, box("A", 9, 9, { "Image" }), box("B", 9, 9, { "Image" })))");
  auto& marks = The<UListShow>("Marks");
  marks.SetTotalNum(0);
  EXPECT_FALSE(The("A").GetObject().IsActive());
  // More than the two marks there are, so the count must stop at what exists. With SetColor(1) the
  // first mark keeps the default colour and the second does not.
  marks.SetTotalNum(5);
  marks.SetColor(1);
  EXPECT_TRUE(The("B").GetObject().IsActive());
  EXPECT_EQ(The<Image>("A").GetColor(), Color{});
  EXPECT_NE(The<Image>("B").GetColor(), Color{});
}

TEST_F(Widgets, TwoUpgradesAtOnceShowOnePopUpThatFreesItself) {
  Object& form = Show(R"(node("Form", {}))");
  const auto pop_up = []() -> ItemMoneyAdd& {
    return Load(R"(return { active = false, components = { "ItemMoneyAdd" },
      { name = "moneyAdd", components = { "Text" } } })")
        .Require<ItemMoneyAdd>();
  };
  ItemMoneyAdd &first = pop_up(), &second = pop_up();
  first.Play(1500, form);
  second.Play(1500, form);
  EXPECT_TRUE(first.isPlaying);
  // While the first pop-up plays, a second one on the same form gives way instead of lying over
  // it.
  EXPECT_FALSE(second.isPlaying);
  EXPECT_THAT(The<Text>("moneyAdd").GetText(),
              testing::AllOf(testing::StartsWith("+"), testing::HasSubstr("1.5k")));
  Wait(0.6);
  EXPECT_FALSE(first.isPlaying);
  // Neither the pop-up that played nor the one that gave way may stay behind in the form.
  EXPECT_EQ(form.ChildCount(), 0);
}

TEST_F(Widgets, ASwipeTurnsOnePageAtMost) {
  Show(R"(box("View", 400, 300, { "ScrollView", "EasyAutoGrid" },
    node("content", {}, { "GridLayout" }, box("0", 1, 99), box("1", 1, 99), box("2", 1, 99))))");
  std::pair<int, int> page;
  auto& grid = The<EasyAutoGrid>("View");
  grid.Init(1, [&](int index, int last) { page = {index, last}; });
  // From page 1 of 0 to 2: 18 is too short to turn, 25 turns back to 0, where another 25 has
  // nowhere to go. Then -370, nearly the whole width of 400, turns just one page, -25 reaches the
  // last, and -99 stays there.
  for (const auto& [swipe, expected] : {std::pair{18, 1}, {25, 0}, {25, 0}, {-370, 1}, {-25, 2}, {-99, 2}}) {
    Swipe("View", {swipe, 0});
    // There is no page 3, so this call in the middle of the turn must change nothing.
    grid.MoveToIndexHorizontal(3);
    Wait(0.6);
    EXPECT_EQ(page, std::pair(expected, 2)) << swipe;
    EXPECT_NEAR(MiddleOf(std::to_string(expected)).x, MiddleOf("View").x, 0.01) << swipe;
  }
}

TEST_F(Widgets, TheNearestChildSettlesInTheMiddle) {
  Show(R"(box("View", 400, 100, { { "ScrollView", horizontal = true }, "CenterOnChild" },
    node("content", {}, { "UHorizontalLayoutGroup" }, box("A", 100, 99), box("B", 100, 99), box("C", 100, 99))))");
  The<CenterOnChild>("View").InitCenter(5);
  EXPECT_NEAR(MiddleOf("A").x, MiddleOf("View").x, 0.01);
  // A pull of 130 is nearer to one child's width of 100 than to two, so B is the one to settle.
  Swipe("View", {-130, 0});
  Step(2);
  EXPECT_NEAR(MiddleOf("B").x, MiddleOf("View").x, 0.01);
}

TEST_F(Widgets, AListFoldsToItsLastTwoEntriesOnceItHasThree) {
  Show(R"(node("Fold", {}, { "StretchingView" }, box("jianTou", 20, 20), box("maskRect", 100, 0, {},
    node("layoutGroup", {}, { { "StretchingVerticalLayoutGroup", gap = 10 } },
      box("A", 9, 100), box("B", 9, 30), box("C", 9, 40)))))");
  Step();
  // B, C and the gap between them make 30 + 40 + 10 = 80, and the mask adds 5.
  EXPECT_EQ(The("maskRect").Size().y, 85);
  The<StretchingView>("Fold").OnClick();
  Wait(0.2);
  // Unfolded, all three entries and two gaps make 100 + 30 + 40 + 20 = 190, again plus 5.
  EXPECT_EQ(The("maskRect").Size().y, 195);
  The("A").GetObject().SetActive(false);
  Step();
  // Two entries are too few to fold. The mask is now 10 higher than their 80, and jianTou
  // disappears.
  EXPECT_EQ(The("maskRect").Size().y, 90);
  EXPECT_FALSE(The("jianTou").GetObject().IsActive());
}

}  // namespace
}  // namespace fh
