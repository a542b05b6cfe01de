/*
 * Plays the tutorial by doing what its hand points at, on a new save or on one where a single
 * guide is left. The tests check that all the guides can be finished, that none leaves the player
 * without input after a restart, an open form or a missing target, and that the hand hides no
 * words it points to. Progress is read as a pair of guide and step, and a guide's end from the
 * saved list of finished ones. Analytics events tell whether a guide ran through or was cut short.
 */
#include <set>

#include "engine/core/screen.h"
#include "engine/drawing/camera.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/goal_rows.h"
#include "game/game_test.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/mainscreen/popups/pop_form_mgr_component.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/administration/administration_mgr_component.h"
#include "game/sports/building/base_sport.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "playtest/guide.h"

namespace fh {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Guides are numbered from 1, and this is the last number as well as their count.
constexpr int kGuides = 9;
constexpr int kArcheryGuide = 2;
constexpr int kBasketballGuide = 7;
constexpr double kPlenty = 1e8;

class Tutorial : public GameTest {
 protected:
  Tutorial() { options.fps = 20; }

  static SettingMgrComponent& Saved() { return GameEntry::SettingMgr(); }

  // A save in which this guide alone is left, and due.
  void StoreDue(int guide) {
    // The loop puts the settings back to their defaults, so a test that stores something of its
    // own does so after this call. Common is left out, and of it only the gold is set.
    for (const auto& [key, object] : Stored().Entries()) {
      if (object.get() != &Stored().Common) object->InitDefaultSetting();
    }
    Stored().Common.goldcoin = kPlenty;
    Stored().Guide.GuideId = guide;
    Stored().Guide.IsADDouble = true;
    // With the others finished, none of them can come up before the one under test.
    for (int id = 1; id <= kGuides; ++id) {
      if (id != guide) Stored().Guide.MarkFinished(id);
    }
  }

  // False when that has not come about in a minute of following the hand.
  [[nodiscard]] bool FollowUntil(const std::function<bool()>& condition) {
    // The limit is on the game's clock, and a guide that hangs shows up as false and not as an
    // endless loop.
    const double end = Game().WallClock() + 60;
    while (!condition()) {
      if (Game().WallClock() > end) return false;
      // When there is nothing to follow, a step lets time go on; otherwise the loop would look at
      // the same moment again and again.
      if (!FollowTheHand(Game())) Step();
    }
    return true;
  }

  // Reports as much as the current main task asks for, so that its goal is reached without playing
  // for it.
  static void ReachTheMainTask() {
    const DRMainTask& task = *MainTaskMgr::Instance()->Current();
    const auto type = static_cast<MainTaskType>(task.Type);
    if (task.BuildId > 0) return MainTaskMgr::Instance()->Get(type, ToSportEnum(task.BuildId), task.NeedNum);
    MainTaskMgr::Instance()->Get(type, task.NeedNum);
  }

  [[nodiscard]] bool FollowTo(int guide, int step) {
    return FollowUntil([=] { return TutorialCursor() == std::pair(guide, step); });
  }

  void ExpectFreeAfter(int guide) {
    // Finished is not enough: the tutorial may still be on the screen and hold the input for a
    // moment.
    ASSERT_TRUE(FollowUntil([=] { return Saved().Guide.IsFinished(guide) && !IsTutorialShowing(); }));
    // Presses, main screen and camera are checked one by one, since a tutorial that leaves any of
    // them off would leave the player stuck.
    EXPECT_TRUE(WaitUntil(EventSystem::IsInputOn, 1));
    EXPECT_TRUE(HUDForm::IsShown());
    EXPECT_TRUE(CameraActionMgr::Instance()->CanInput);
  }

  bool WasCutShort() {
    // Looks for the mark that a guide's event carries when it ends early. Value() turns the
    // matcher into a bool, and the two negations cancel out.
    return !testing::Value(AnalyticsEvents("guide"), Not(Contains(HasSubstr("99999999"))));
  }
};

Rect OnScreen(const Object& object, const Rect& local) {
  // The box around the rectangle once it is moved and scaled; for a turned object it is larger
  // than the object itself.
  const Bounds box = Bounds{Vec3(local.Min(), 0), Vec3(local.Max(), 0)}.Transformed(object.WorldMatrix());
  return Rect::Between(box.min, box.max);
}

bool IsInAHand(const Object& object) {
  // Climbs through the parents, because the picture may lie some levels below the object with the
  // name.
  for (const Object* at = &object; at != nullptr; at = at->Parent()) {
    if (at->Name() == "mEffectHands" || at->Name() == "Hand") return true;
  }
  return false;
}

// The words on `target` or under it, dimmed or not, that the hand lies on; and "off screen" if the hand is
// not all there. In a column of buttons the hand may come down over the words above its target.
std::vector<std::string> WordsUnderTheHand(const Object& target) {
  const Rect aim = RectTransform::Of(&target) != nullptr ? RectTransform::Of(&target)->WorldRect() : Rect{};
  const Object& guide = *FindActive("GuidePanel");
  // In the order of drawing: what comes later in the list lies in front.
  const std::vector<ShownGraphic> shown = Canvas::ScreenGraphics();
  // The middle of the picture, where the finger and the palm are; the glyph leaves its square's rim empty.
  std::vector<Vec2> hand;
  for (const ShownGraphic& graphic : shown) {
    const Object& object = graphic.graphic->GetObject();
    // A hand that is faded out covers nothing.
    if (!IsInAHand(object) || graphic.inherited.alpha < 0.1f) continue;
    const Rect square = graphic.graphic->GetRectTransform().LocalRect();
    constexpr int kSamples = 6;
    for (int i = 0; i <= kSamples; ++i) {
      for (int j = 0; j <= kSamples; ++j) {
        // A grid of 7 by 7 points over the middle of the square, from 0.2 to 0.8 of its side: i =
        // 0 gives 0.2, i = 3 gives 0.5 and i = 6 gives 0.8.
        const Vec2 at = square.Min() + square.Size() * (Vec2(i, j) / float(kSamples) * 0.6f + 0.2f);
        hand.push_back(Vec2(object.WorldMatrix() * Vec4(at, 0, 1)));
      }
    }
  }
  std::vector<std::string> words;
  const Rect screen = Rect::Between({}, Screen::Size());
  // One point outside is enough, and it is reported once for the whole hand.
  if (std::ranges::any_of(hand, [&](Vec2 point) { return !screen.Contains(point); }))
    words.push_back("off screen");
  for (std::size_t place = 0; place < shown.size(); ++place) {
    const auto* text = dynamic_cast<const Text*>(shown[place].graphic);
    // The coach's own words are not what the hand points to, and blank or faded text cannot be
    // read anyway.
    if (text == nullptr || text->GetObject().IsWithin(guide) || IsBlank(text->GetText()) ||
        text->Alpha() * shown[place].inherited.alpha < 0.1f) {
      continue;
    }
    // Behind a dialog's dimmer or a panel, though not behind the tutorial's lighter one, it is not read.
    const auto is_hidden = [&](Vec2 point) {
      // Only what is drawn after the text can hide it. An image does so from an opacity of 0.45,
      // with the fading of its parents counted in.
      return std::any_of(shown.begin() + place + 1, shown.end(), [&](const ShownGraphic& later) {
        const auto* image = dynamic_cast<const Image*>(later.graphic);
        return image != nullptr && !image->GetObject().IsWithin(guide) &&
               image->Opacity() * later.inherited.alpha >= 0.45f &&
               image->GetRectTransform().ContainsScreenPoint(point);
      });
    };
    const Rect ink = OnScreen(text->GetObject(), text->InkRect());
    // One point of the hand on the words will do, provided that they can be seen at that very
    // point.
    if (std::ranges::any_of(hand, [&](Vec2 point) { return ink.Contains(point) && !is_hidden(point); })) {
      // Upwards is positive here. With a target from x 100 to 200 and y 300 to 400, words that
      // reach up to y 290 and span x 150 to 260 lie below it; words that begin at x 210 do not.
      const bool is_below =
          ink.Max().y <= aim.Min().y && ink.Max().x > aim.Min().x && ink.Min().x < aim.Max().x;
      if (text->GetObject().IsWithin(target) || is_below) words.push_back(text->GetText());
    }
  }
  return words;
}

struct Device {
  int width;
  int height;
};

class TutorialOnDevice : public Tutorial, public testing::WithParamInterface<Device> {};

// No step is cut short, so every target exists, and can be pressed where the hand points.
TEST_P(TutorialOnDevice, TappingWhereTheHandPointsFinishesAllNine) {
  // The size of the screen has to be set before the game starts.
  options.width = GetParam().width;
  options.height = GetParam().height;
  StartAsIs();
  ASSERT_TRUE(FollowUntil([] { return Saved().Arrow.m_SportNum == 2; }));
  // Counted in seconds of play: a new player should soon have something to buy.
  EXPECT_LT(Saved().Common.GameSeconds, 45) << "the first purchase";
  ASSERT_TRUE(FollowUntil([] { return Saved().Guide.IsFinished(Guides::kEndsAtArchery); }));
  EXPECT_TRUE(GameEntry::AdMgr().IsDoubleAdTime());
  EXPECT_TRUE(IsShown("ArrowSport/tipObj"));
  EXPECT_THAT(HostCalls("VXEventAdjust"),
              testing::Contains(testing::Field(
                  &HostCall::args, testing::ElementsAre("vu4heg", "", "", "", "tutorial_finished"))));

  // Gold that would come by waiting.
  while (std::ssize(Saved().Guide.FinishedIds) < kGuides) {
    // Later guides wait for gold. If one of them never came due, this limit would end the loop.
    ASSERT_LT(Saved().Common.goldcoin, kPlenty);
    // Growing by a tenth keeps the number of passes small: from 1000 gold the limit is about 121
    // passes away. It also comes near each guide's price without leaping far over it.
    Saved().Common.AddGoldCoin(Saved().Common.goldcoin / 10);
    Wait(0.5);
    ASSERT_TRUE(FollowUntil([] { return !IsTutorialShowing(); }));
  }
  std::size_t steps = 0;
  for (const DRGuideData& guide : Table<DRGuideData>()) steps += guide.GuideStepIds.size();
  // One event for each step of each guide, so a step skipped or reported twice would show.
  EXPECT_THAT(AnalyticsEvents("guide"), testing::SizeIs(steps));
  EXPECT_FALSE(WasCutShort());
  EXPECT_TRUE(Saved().SportGroup.IsOpened(SportEnum::Basketball));
  EXPECT_EQ(Saved().Locker.m_Lv, 4) << "the few lockers that the coach asks for";
  EXPECT_EQ(Saved().Marketing.m_Lv, 2);
  EXPECT_THAT(HostCalls("ShowReward"), testing::IsEmpty());
  // The guide comes due at the very price of the court; a lower value would send the player to a
  // button that they cannot pay for.
  EXPECT_EQ(Table<DRGuideData>().GetDataRow(kBasketballGuide)->ConditionValue,
            GameEntry::AdminMgr().GetBuildPrice(SportEnum::Basketball));
}

// One tall and one wide screen. The width names the test, so two devices must not share it.
INSTANTIATE_TEST_SUITE_P(Sizes, TutorialOnDevice, testing::Values(Device{540, 960}, Device{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.width); });

class EachGuide : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(EachGuide, QuittingAtAnyStepLeavesNobodyStuck) {
  const int guide = GetParam();
  // The number of steps is known only once the tables are loaded, so `steps` starts at 1 to let
  // the first pass in and gets its real value there.
  for (int step = 0, steps = 1; step < steps; ++step) {
    SCOPED_TRACE(step);
    // Each round starts from a fresh save, since the round before has finished the guide.
    StoreDue(guide);
    Stored().Arrow.m_Lv = guide == Guides::kEndsAtArchery ? 50 : 1;
    Stored().Arrow.m_SportNum = guide == Guides::kEndsAtArchery ? 5 : 1;
    StartAsIs();
    // It speaks of a goal reached; the chain has moved on with each claim of an earlier round.
    if (guide == Guides::kEndsAtArchery) ReachTheMainTask();
    steps = std::ssize(Table<DRGuideData>().GetDataRow(guide)->GuideStepIds);
    ASSERT_TRUE(FollowTo(guide, step));
    // Quits in the middle of the step and comes back; whatever the step had switched off must be
    // on again at the end.
    Restart();
    ExpectFreeAfter(guide);
    // The game has to be closed before the next round prepares its save.
    Quit();
  }
}

// The end of Range is left out, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Guides, EachGuide, testing::Range(1, kGuides + 1));

// Wherever it points, the hand leaves the words on its target and under it to be read, and is all on the
// screen.
TEST_F(Tutorial, TheHandCoversNoneOfTheWordsThatItPointsTo) {
  StartAsIs();
  // The hand rests on a target for many frames, and the set keeps one entry for each guide, step
  // and text.
  std::set<std::string> covered;
  const auto look = [&] {
    const std::optional<Vec2> point = WhereTheHandPoints();
    const Object* target = point ? EventSystem::PressTargetAt(*point) : nullptr;
    // While the hand moves or is away there may be nothing under it to press, and so nothing to
    // check.
    if (target == nullptr) return;
    const auto [guide, step] = TutorialCursor();
    for (const std::string& words : WordsUnderTheHand(*target)) {
      covered.insert(fmt::format("{}.{}: {}", guide, step, words));
    }
  };
  ASSERT_TRUE(FollowUntil([&] {
    // Looks inside the condition, as that is called before each tap and each step of the game.
    look();
    return Saved().Guide.IsFinished(Guides::kEndsAtArchery);
  }));
  while (std::ssize(Saved().Guide.FinishedIds) < kGuides) {
    ASSERT_LT(Saved().Common.goldcoin, kPlenty);
    Saved().Common.AddGoldCoin(Saved().Common.goldcoin / 10);
    Wait(0.5);
    ASSERT_TRUE(FollowUntil([&] {
      look();
      return !IsTutorialShowing();
    }));
  }
  EXPECT_THAT(covered, testing::IsEmpty());
}

TEST_F(Tutorial, GoesOnWhenTheFirstCustomerHasLeftBehindTheOfflineForm) {
  StartAsIs();
  // An hour away brings up the offline form, and the lesson's customer goes through the venue
  // behind it.
  Restart(3600);
  ASSERT_TRUE(WaitForForm("OfflinePanel"));
  ASSERT_TRUE(WaitUntil([] { return !GameEntry::GuideMgr().GuideCustomer; }, 120));
  // The guide waits while the form is open, and must not rely on the customer once it has closed.
  EXPECT_FALSE(IsTutorialShowing());
  Back();
  ASSERT_TRUE(FollowTo(kArcheryGuide, 1));
}

TEST_F(Tutorial, APurchaseThatThePlayerCannotAffordEndsItsGuide) {
  StoreDue(Guides::kLockers);
  // At this level the next locker costs more than the gold in the save, so the step can never be
  // carried out.
  Stored().Locker.m_Lv = 30;
  StartAsIs();
  ExpectFreeAfter(Guides::kLockers);
  EXPECT_TRUE(WasCutShort());
  EXPECT_EQ(Saved().Locker.m_Lv, 30);
}

TEST_F(Tutorial, ATargetThatIsNoLongerThereEndsItsGuide) {
  StoreDue(kBasketballGuide);
  // The court stands already, so the office has no button left for the hand to point to.
  Stored().SportGroup.m_OpenedSports.push_back(SportEnum::Basketball);
  StartAsIs();
  ExpectFreeAfter(kBasketballGuide);
  EXPECT_TRUE(WasCutShort());
}

TEST_F(Tutorial, WaitsForADialogButClosesASheetAndTakesOnlyTheTapsThatItAsksFor) {
  StoreDue(Guides::kClearsScreen);
  // Without gold the guide is not due yet, which leaves time to open a sheet and a dialog first.
  // The gold below makes it due.
  Stored().Common.goldcoin = 0;
  StartAsIs();
  Visit("ArrowSport/clickEventer", "SingleSportUpgradePanel");
  OpenUIForm(UIFormId::Sure, SureFormData::Create("A", "B", "C", "D", {}));
  Saved().Common.AddGoldCoin(kPlenty);
  Wait(1);
  // The dialog wants an answer from the player, so the guide stays back.
  EXPECT_FALSE(IsTutorialShowing());

  Back();
  ASSERT_TRUE(WaitUntil([] { return WhereTheHandPoints().has_value(); }));
  // The sheet, by contrast, is closed by the guide itself.
  EXPECT_FALSE(IsFormOpen("SingleSportUpgradePanel"));
  // A button away from the hand, a press in the middle of the screen and the back key must all
  // leave the guide at its first step.
  EXPECT_ANY_THROW(Game().Tap("HUDPanel/OnClickShopBtn"));
  Game().PressAt(Screen::Size() / 2.f);
  Back();
  Wait(10);
  EXPECT_EQ(TutorialCursor(), std::pair(Guides::kClearsScreen, 0));
  EXPECT_EQ(OpenFormNames().front(), "GuidePanel");
}

// A player who follows only the hand never taps a prompt away.
TEST_F(Tutorial, APromptThatCameByItselfGivesWayToAGuideThatIsDue) {
  StoreDue(Guides::kLockers);
  // Keeps the guide from coming due until the prompt has shown that it waits.
  Stored().Common.goldcoin = 0;
  StartAsIs();
  bool prompt_closed = false;
  GameEntry::PopFormMgr().PushForm(UIFormId::Talk,
                                   TalkFormData::Create("MatchRemind", [&] { prompt_closed = true; }));
  ASSERT_TRUE(WaitForForm("Talk"));
  Wait(5);
  EXPECT_TRUE(IsShown("Talk")) << "it waits for a tap while no guide is due";

  Saved().Common.AddGoldCoin(kPlenty);
  ExpectFreeAfter(Guides::kLockers);
  // Closing the prompt for the guide must still run its callback, since whatever opened it may be
  // waiting for that.
  EXPECT_TRUE(prompt_closed);
  EXPECT_FALSE(WasCutShort());
}

TEST_F(Tutorial, TheMainTaskPutsItsHandAwayWhileAGuidePoints) {
  StoreDue(Guides::kLockers);
  Stored().Arrow.m_Lv = 5;
  Stored().Common.goldcoin = 0;
  StartAsIs();
  ASSERT_TRUE(WaitUntil([] { return IsShown("HUDPanel/finger"); }, 2))
      << "the main task points while no guide does";

  Saved().Common.AddGoldCoin(kPlenty);
  ASSERT_TRUE(WaitUntil([] { return WhereTheHandPoints().has_value(); }));
  // Two hands at once would point the player to two places.
  EXPECT_FALSE(IsShown("HUDPanel/finger"));
  ExpectFreeAfter(Guides::kLockers);
  EXPECT_TRUE(WaitUntil([] { return IsShown("HUDPanel/finger"); }, 25)) << "and comes back a while after it";
}

TEST_F(Tutorial, TheFirstTapFinishesTheTypingAndTheCustomerWaitsForTheSecond) {
  StartAsIs();
  ASSERT_TRUE(WaitForForm("GuidePanel"));
  EXPECT_FALSE(HUDForm::IsShown());
  // The customer's place before any tap, against which both checks below measure.
  const Vec3 start = RequireActive("Customer-1").Position();
  Tap("GuidePanel/mClickBtn");
  Wait(1);
  // The rest of the text appears and the step stays the same. Moving on already would take the
  // words away before they are read.
  EXPECT_EQ(TutorialCursor(), std::pair(1, 0));
  EXPECT_LT(glm::distance(RequireActive("Customer-1").Position(), start), 0.1f);
  Tap("GuidePanel/mClickBtn");
  Wait(1);
  EXPECT_EQ(TutorialCursor(), std::pair(1, 1));
  EXPECT_GT(glm::distance(RequireActive("Customer-1").Position(), start), 1);
}

// The lesson is taught again from its start, so the goal that the next one speaks of is reached by then.
TEST_F(Tutorial, ALessonThatAQuitInterruptsIsTaughtAgainAtTheNextStart) {
  StartAsIs();
  ASSERT_TRUE(FollowTo(kArcheryGuide, 1));
  Quit();
  // The save does remember the step, but the next start goes back to step 0 of the same guide.
  ASSERT_EQ(Stored().Guide.GuideStepIndex, 1);
  StartAsIs();
  ASSERT_TRUE(WaitUntil([] { return IsTutorialShowing(); }));
  EXPECT_EQ(TutorialCursor(), std::pair(kArcheryGuide, 0));
  EXPECT_FALSE(Saved().Guide.IsFinished(kArcheryGuide));
  ASSERT_TRUE(FollowTo(Guides::kEndsAtArchery, 0));
  // The following guide praises a level that the archery lesson reaches. Resuming in the middle
  // could leave the range below it.
  EXPECT_GE(Saved().Arrow.m_Lv, 25) << "the goal that the coach says is reached";
  EXPECT_FALSE(WasCutShort());
}

// The coach asks for a few lockers, and the room's form stays while they are bought. Afterwards the tutorial
// takes the presses until the form has gone, so none lands on a button of the main screen behind it.
TEST_F(Tutorial, TheLockersFormStaysForTheFewLevelsThatTheCoachAsksFor) {
  StoreDue(Guides::kLockers);
  StartAsIs();
  ASSERT_TRUE(FollowTo(Guides::kLockers, 2));
  Tap("LockerPanel/m_UpgradeBtn");
  // Long enough for the form to close, had one purchase been taken for the end of the step.
  Wait(2.5);
  EXPECT_TRUE(IsFormOpen("LockerPanel"));
  EXPECT_EQ(TutorialCursor(), std::pair(Guides::kLockers, 2));
  // With the first purchase these make three, which take the lockers from level 1 to 4.
  for (int tap = 0; tap < 2; ++tap) {
    Tap("LockerPanel/m_UpgradeBtn");
    Wait(0.2);
  }
  ASSERT_TRUE(WaitUntil([] { return TutorialCursor() == std::pair(Guides::kLockers, 3); }));
  // The form is still on its way out, but the tutorial already takes the presses, so a hasty tap
  // buys no fifth level.
  EXPECT_ANY_THROW(Game().Tap("LockerPanel/m_UpgradeBtn"));
  ExpectFreeAfter(Guides::kLockers);
  EXPECT_FALSE(IsFormOpen("LockerPanel"));
  EXPECT_EQ(Saved().Locker.m_Lv, 4);
  EXPECT_FALSE(WasCutShort());
}

// While a tutorial runs the office shows no new building itself; the lesson closes the office and shows it.
TEST_F(Tutorial, TheBasketballLessonEndsOnTheNewCourt) {
  StoreDue(kBasketballGuide);
  StartAsIs();
  const auto steps = std::ssize(Table<DRGuideData>().GetDataRow(kBasketballGuide)->GuideStepIds);
  // Steps count from 0, so the last one is the number of steps less one.
  ASSERT_TRUE(FollowTo(kBasketballGuide, static_cast<int>(steps) - 1));
  ASSERT_TRUE(Saved().SportGroup.IsOpened(SportEnum::Basketball));
  EXPECT_FALSE(IsFormOpen("Administration"));
  // The court's place on the screen means something only after the camera has come to rest.
  ASSERT_TRUE(WaitUntil([] { return !CameraActionMgr::Instance()->IsMove(); }));
  const Camera& camera = CameraActionMgr::Instance()->Camera();
  const Vec3 court =
      camera.WorldToViewportPoint(GameEntry::SportsMgr().GetSport(SportEnum::Basketball)->Center());
  // The view runs from 0 to 1 in both directions, so 0.5 is its middle. The tolerance leaves room
  // for the court to sit a little to one side.
  EXPECT_NEAR(court.x, 0.5f, 0.2f);
  EXPECT_NEAR(court.y, 0.5f, 0.25f);
  ExpectFreeAfter(kBasketballGuide);
  EXPECT_FALSE(WasCutShort());
}

TEST_F(Tutorial, AnOlderSaveHasFinishedAllUpToItsCursor) {
  // An empty list and a flag that is off make the save look like one from before finished guides
  // were listed; only the cursor tells how far the player came.
  Stored().Guide.FinishedIds.clear();
  Stored().Guide.IsNewGuide = false;
  Stored().Guide.GuideId = 8;
  Stored().Guide.GuideStepIndex = 1;
  StartAsIs();
  // The eighth counts as finished too, although the cursor was still inside it.
  EXPECT_THAT(Saved().Guide.FinishedIds, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  // The flag is now on, which marks the list as filled in.
  EXPECT_TRUE(Saved().Guide.IsNewGuide);
  EXPECT_FALSE(IsTutorialShowing());
}

}  // namespace
}  // namespace fh
