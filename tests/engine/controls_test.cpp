/*
 * Feeds touches, wheel turns and typed text to small screens written as Lua templates, then checks
 * how the controls on them answer. The fixture builds a screen and adds up clicks in one counter,
 * so a test can tell a click from a drag, a cancelled press or a press that another control took.
 * A screen has to be shown before its clicks are counted, because the button is looked up by path.
 * Input takes effect as frames pass, hence the steps and waits before many of the checks.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "support/pointer_test.h"

namespace fh {
namespace {

class Controls : public PointerTest<> {
 protected:
  void CountClicks(std::string_view path) {
    The<Button>(path).Clicked().Subscribe(&canvas, [this] { ++clicks; });
  }
  void ShowButton() {
    Show(R"(box("Button", 200, 100, { "Graphic", "Button" }, box("Label", 50, 50, { "Graphic" })))");
    CountClicks("Button");
  }
  // The content is 300 + 1700 = 2000 units high and the form is capped at 400, which leaves 1600
  // units to scroll. "First" is a button so that a drag can begin on something clickable.
  void ShowList() {
    Show(R"(node("Form", { width = 300, maxSize = { 300, 400 } }, { "ColumnLayout" },
      node("View", {}, { "ScrollView" }, node("content", {}, { "ColumnLayout" },
        box("First", nil, 300, { "Graphic", "Button" }), box("Last", nil, 1700, { "Graphic" })))))");
    CountClicks("First");
  }
  float Scrolled() { return The("content").AnchoredPosition().y; }

  int clicks = 0;
};

// Both taps begin and end before a single frame runs, so touches must be queued and not merely
// sampled once a frame. The label has a graphic but no button, so its presses go up to the parent.
TEST_F(Controls, TapsThatArriveWithinOneFrameAllCount) {
  ShowButton();
  for (int tap = 0; tap < 2; ++tap) {
    Input::PressTouch(0, MiddleOf("Label"));
    Input::ReleaseTouch(0, MiddleOf("Label"));
  }
  Wait(1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(The("Button").GetObject().LocalScale(), Vec3{1});
}

TEST_F(Controls, APressOnTheEdgeClicksAlthoughTheButtonShrinksFromUnderIt) {
  ShowButton();
  // Half the width is 100, so 99 from the middle is just inside the edge until the pressed button
  // shrinks.
  Press(MiddleOf("Button") + Vec2{99, 0});
  Wait(0.2);
  EXPECT_FALSE(The("Button").ContainsScreenPoint(finger));
  Release();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AnInterruptedPressIsNoClickAndLeavesNoMark) {
  ShowButton();
  const Action interruptions[] = {
      [&] {
        Slide({300, 0});
      },
      [&] { Input::CancelTouches(); },
      [&] { The<Button>("Button").SetInteractable(false); },
      [&] { EventSystem::Instance()->SetEnabled(false); },
  };
  for (const Action& interrupt : interruptions) {
    Press(MiddleOf("Button"));
    // Proves that the press took hold; without it the checks after the release could pass for a
    // press that never began.
    EXPECT_NE(The<Graphic>("Button").Tint(), Color{});
    interrupt();
    // The interruption gets a frame of its own while the finger is still down, so the release
    // comes after it.
    Step();
    // Undone in every round, whichever interruption ran, so that the next press starts from a
    // working button.
    EventSystem::Instance()->SetEnabled(true);
    Release();
    The<Button>("Button").SetInteractable(true);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(The<Graphic>("Button").Tint(), Color{});
  }
}

TEST_F(Controls, TheTopmostGraphicTakesThePressAndTheVenueWhatIsLeft) {
  Load(R"(return { { components = { "Camera", "PhysicsRaycaster" } },
    { name = "Gate", pos = { 0, 0, 100 }, components = { { "BoxCollider", size = 50 } } } })");
  ShowButton();
  // Going through a Ref makes a missing target throw instead of dereferencing null.
  const auto taker = [](Vec2 point) { return Ref(EventSystem::PressTargetAt(point))->Name(); };
  EXPECT_EQ(taker(MiddleOf("Label")), "Button");
  EXPECT_EQ(taker({5, 5}), "Gate");
  Show(R"(box("Cover", 100, 100, { "Graphic", "CanvasGroup" }))");
  // "Cover" has no button, yet it takes the press: a graphic on top blocks what lies below unless
  // its group lets rays through.
  EXPECT_EQ(taker(MiddleOf("Label")), "Cover");
  The<CanvasGroup>("Cover").SetBlocksRaycasts(false);
  EXPECT_EQ(taker(MiddleOf("Label")), "Button");
}

TEST_F(Controls, ADragFromAButtonScrollsCoastsAndDoesNotClick) {
  ShowList();
  EXPECT_EQ(The("View").Size().y, 400);
  // The middle of "Last" lies 300 + 850 = 1150 below the top of the content, far outside the 400
  // that the view shows, so nothing is hit there.
  EXPECT_EQ(EventSystem::GraphicAt(MiddleOf("Last")), nullptr);
  Swipe("First", {0, 150});
  const float released_at = Scrolled();
  EXPECT_NEAR(released_at, 150, 20);
  Wait(0.3);
  EXPECT_GT(Scrolled(), released_at + 100);
  EXPECT_EQ(clicks, 0);

  // A finger put down on a coasting list stops it at once, so the position must stay exactly equal
  // while the finger is held.
  Press(MiddleOf("View"));
  const float caught_at = Scrolled();
  Wait(0.3);
  EXPECT_EQ(Scrolled(), caught_at);
}

TEST_F(Controls, AListSpringsBackFromItsEndsAndTheWheelStopsAtThem) {
  ShowList();
  Swipe("View", {0, -200});
  // The list is already at its start, so it follows the pull of 200 only in part and goes below
  // zero.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  Wait(1.5);
  EXPECT_EQ(Scrolled(), 0);

  Input::TurnWheel(-1, MiddleOf("View"));
  Wait(1);
  EXPECT_NEAR(Scrolled(), 140, 2);
  // One notch moved about 140, so fifty would go far past the 1600 there are; the position stops
  // at the end, where the normalized value is 0.
  Input::TurnWheel(-50, MiddleOf("View"));
  Wait(0.2);
  EXPECT_EQ(The<ScrollView>("View").NormalizedPosition(), 0);

  // The content shrinks to 300 + 200 = 500, so only 100 can be scrolled and the list has to come
  // back from 1600.
  The("Last").SetHeight(200);
  Wait(1.5);
  EXPECT_EQ(Scrolled(), 100);
}

TEST_F(Controls, ASliderFollowsTheFingerAndABarLetsItThrough) {
  Show(R"(box("Button", 400, 100, { "Button" },
    box("Slider", 200, 40, { "Graphic", { "Slider", maxValue = 10 } }, node("fill", {}))))");
  CountClicks("Button");
  auto& slider = The<Slider>("Slider");
  Swipe("Slider", {50, 0});
  // The swipe ends 100 + 50 = 150 along a width of 200, which is 0.75 of the maximum of 10.
  EXPECT_NEAR(slider.GetValue(), 7.5, 1e-3);
  EXPECT_NEAR(The("fill").Size().x, 150, 1e-2);
  EXPECT_EQ(clicks, 0);

  slider.SetInteractable(false);
  // NaN must not stick as the value; it reads back as 0. The tap then passes the disabled slider
  // and clicks the button around it.
  slider.SetValue(NAN);
  Tap("Slider");
  EXPECT_EQ(slider.GetValue(), 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AFieldKeepsWholeCharactersAsTypedUpToItsLimit) {
  Object& field = Show(R"(box("Field", 300, 80, { { "InputField", characterLimit = 6 } },
    node("textComponent", {}, { "Text" }), node("placeholder", {})))");
  Input::TypeText("{0}\n<体育館");
  // The line break is dropped and the limit of six cuts off the last character, leaving "{0}<体育".
  // Backspace then removes one whole character, not one byte.
  Input::PressKey(Key::Backspace);
  Step();
  EXPECT_EQ(The<Text>("textComponent").GetText(), "{0}<体");
  EXPECT_FALSE(field.Find("placeholder")->IsActive());
  EXPECT_TRUE(Input::WantsText());
  field.SetActive(false);
  EXPECT_FALSE(Input::WantsText());
}

TEST_F(Controls, ADropdownClosesOnAChoiceOrAPressElsewhere) {
  Show(R"(box("Drop", 200, 80, { "Graphic", { "Dropdown", options = { "one", "two" } } },
    node("captionText", {}, { "Text" }),
    node("list", { anchorMin = 0, anchorMax = { 1, 0 }, pivot = 1 }, { "ColumnLayout" },
      box("item", nil, 80, { "Text", "Graphic", "Button" }))))");
  Tap("Drop");
  Tap("two");
  EXPECT_EQ(The<Dropdown>("Drop").GetValue(), 1);
  EXPECT_EQ(The<Text>("captionText").GetText(), "two");
  Tap("Drop");
  // Two options of 80 each: neither the item template nor the rows of the first opening add to the
  // height.
  EXPECT_EQ(The("list").Size().y, 160);
  Press({1, 1});
  EXPECT_FALSE(The("list").GetObject().IsActive());
}

}  // namespace
}  // namespace fh
