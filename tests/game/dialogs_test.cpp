/*
 * Opens the game's small dialogs and checks what comes of them: which answer runs, when a message
 * closes, what is saved or paid, and whether the forms fit the window. The tests start the game,
 * open a form directly with its data, tap buttons by their path or let time pass, and read the
 * result from the open forms, the settings or the host calls. DialogRoutes instead reaches its
 * forms as a player would, and DeveloperPanel can start the game with the developer option. Open
 * returns shortly after a form appears, so later waits count from there.
 */
#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "engine/drawing/camera.h"
#include "engine/host/application.h"
#include "engine/host/links.h"
#include "engine/preferences/preferences.h"
#include "engine/templates/templates.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/inspection.h"
#include "framework/forms/ui_form.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/game_test.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/developer/sucai_form.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/settings/venue_name.h"
#include "game/presentation/widgets/labels.h"
#include "playtest/stage.h"

namespace fh {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Dialogs : public GameTest {
 protected:
  static void Nothing() {}
  static bool IsOpen(UIFormId id) { return static_cast<bool>(FindUIForm(id)); }
  static CommonSetting& Wallet() { return GameEntry::SettingMgr().Common; }
  static CameraActionMgr& Rig() { return *CameraActionMgr::Instance(); }

  // Until it has appeared, which is just before it would switch the camera off.
  void Open(UIFormId id, UserData data = {}) {
    OpenUIForm(id, std::move(data));
    Wait(0.4);
  }

  // The sounds that start during the action.
  std::vector<std::string> SoundsOf(const Action& action) {
    Referable listener;
    std::vector<std::string> sounds;
    Audio::Started().Subscribe(&listener, [&](const std::string& asset) { sounds.push_back(asset); });
    action();
    return sounds;
  }
};

class DialogRoutes;

// How a player comes to each of the small forms that the other tests open directly.
struct Route {
  // Serves as the form to wait for and as the test's name, so it may hold only letters, digits and
  // underscores.
  std::string form;
  std::function<void(DialogRoutes&)> take;
};

// GoogleTest finds this by its signature and prints the form's name in place of the raw bytes of
// the struct.
void PrintTo(const Route& route, std::ostream* os) { *os << route.form; }

class DialogRoutes : public Dialogs, public testing::WithParamInterface<Route> {
 public:
  // The routes are lambdas outside the class, so they drive the game through these public methods.
  void Press(std::string_view path) { Tap(path); }
  void LookAndPress(std::string_view target, std::string_view form) { Visit(target, form); }
  void PressBack() { Back(); }
  // Reading whatever the game says meanwhile.
  void Play(double seconds) {
    // A bubble is looked for before each second of waiting, so Play(310) looks 310 times.
    for (double played = 0; played < seconds; played += 1) {
      if (IsShown("Talk/OnClick")) Tap("Talk/OnClick");
      Wait(1);
    }
  }
};

const Route kRoutes[] = {
    {"Setting", [](DialogRoutes& test) { test.Press("HUDPanel/OnClickSettingBtn"); }},
    {"Rename", [](DialogRoutes& test) { test.LookAndPress("NameBoard", "Rename"); }},
    {"QuitForm", [](DialogRoutes& test) { test.PressBack(); }},
    // The rating prompt waits for baseball, and five minutes more, in an edition with a store page.
    {"FiveStar",
     [](DialogRoutes& test) {
       Links::Set("store", "https://example.com/store");
       // Five minutes are 300 seconds; the ten more leave room for the prompt to come up.
       test.Play(310);
     }},
};

TEST_P(DialogRoutes, OpenAsThePlayerComesToThem) {
  options.fps = 10;
  Stored().SportGroup.m_OpenedSports = {SportEnum::Arrow, SportEnum::Basketball, SportEnum::Baseball};
  Start();
  GetParam().take(*this);
  ASSERT_TRUE(WaitForForm(GetParam().form));
  ExpectNoScreenProblems();
}

INSTANTIATE_TEST_SUITE_P(, DialogRoutes, testing::ValuesIn(kRoutes),
                         [](const auto& info) { return info.param.form; });

TEST_F(Dialogs, AQuestionRunsOnlyTheAnswerGivenAndOnlyOnce) {
  Start();
  std::string answers;
  const auto ask = [&](std::string cancel) {
    Open(UIFormId::Sure,
         SureFormData::Create(
             "Title", "Sure?", "Yes", cancel, [&] { answers += 'y'; }, [&] { answers += 'n'; }));
  };

  ask("");
  EXPECT_FALSE(IsShown("Sure/OnClickCanel"));
  // Noted while the form is open, because the second press aims at the same spot after the answer
  // has been given, when the button can no longer be looked up.
  const Vec2 button = FindActive("Sure/OnClickOK")->Position();
  EXPECT_THAT(SoundsOf([&] { Tap("Sure/OnClickOK"); }), Not(Contains(HasSubstr("Close"))));
  Game().PressAt(button);
  ask("No");
  EXPECT_THAT(SoundsOf([&] { Tap("Sure/OnClickCanel"); }), Contains(HasSubstr("Click")));
  ask("No");
  // Leaves the question without an answer: neither callback may run, so the tally stays at y from
  // the first question and n from the second.
  Back();

  EXPECT_EQ(answers, "yn");
  EXPECT_FALSE(IsOpen(UIFormId::Sure));
}

TEST_F(Dialogs, WithoutTheirStartDataTheyCloseAtOnce) {
  Start();
  for (const UIFormId id : {UIFormId::Sure, UIFormId::Tip, UIFormId::TiaoFu, UIFormId::Talk}) {
    // The data belongs to another form, so each of the four finds nothing it can start from.
    Open(id, WaitingFormData::Create(1));
    EXPECT_FALSE(IsOpen(id)) << static_cast<int>(id);
  }
}

TEST_F(Dialogs, MessagesCloseWhenTheirOwnTimeIsUp) {
  Start();
  const auto expect_lifetime = [&](UIFormId id, UserData data, double seconds) {
    Open(id, std::move(data));
    // Open has already waited 0.4 seconds. For a lifetime of 3 the checks fall at 0.4 + 2.4 = 2.8
    // and at 3.2, a fifth of a second to either side. A lifetime must exceed 0.6 for this wait to
    // be positive.
    Wait(seconds - 0.6);
    EXPECT_TRUE(IsOpen(id)) << static_cast<int>(id);
    Wait(0.4);
    EXPECT_FALSE(IsOpen(id)) << static_cast<int>(id);
  };
  Open(UIFormId::Tip, TipFormData::Create("Tapped away early"));
  // The next Tip must last its full 3 seconds, so nothing left over from this one may close it.
  Tap("Tip/_bg");
  EXPECT_FALSE(IsOpen(UIFormId::Tip));
  expect_lifetime(UIFormId::Tip, TipFormData::Create("Tip"), 3);
  expect_lifetime(UIFormId::TiaoFu, TiaoFuFormData::Create("Banner"), 3);
  expect_lifetime(UIFormId::Waiting, WaitingFormData::Create(1.5f), 1.5);
  expect_lifetime(UIFormId::Waiting, {}, 5);
}

TEST_F(Dialogs, ABannerStaysOverTheFormsBeforeItAndLeavesForOneThatOpensAfterIt) {
  Start();
  Open(UIFormId::Setting, {});
  Open(UIFormId::TiaoFu, TiaoFuFormData::Create("Banner"));
  Wait(1);
  EXPECT_TRUE(IsOpen(UIFormId::TiaoFu));
  // By the check below the banner is about 1.8 seconds old, well short of its 3, so it is the new
  // form that closes it and not its own time.
  Open(UIFormId::Sure, SureFormData::Create("Title", "Question", "Yes", "No", Nothing));
  Step(2);
  EXPECT_FALSE(IsOpen(UIFormId::TiaoFu));
  EXPECT_TRUE(IsOpen(UIFormId::Sure) && IsOpen(UIFormId::Setting));
}

TEST_F(Dialogs, ASpeechBubbleReportsEachClosingOnce) {
  Start();
  int closings = 0;
  // Tapping, going back and closing by serial number are separate paths to the same callback. The
  // wait after each gives a second, unwanted call time to show in the count.
  const Action ways[] = {[&] { Tap("Talk/OnClick"); }, [&] { Back(); },
                         [&] { TryHideUIForm(FindUIForm(UIFormId::Talk)->SerialId()); }};
  for (int expected = 0; const Action& close : ways) {
    Open(UIFormId::Talk, TalkFormData::Create("Hello", [&] { ++closings; }));
    close();
    Wait(0.5);
    EXPECT_EQ(closings, ++expected);
  }
}

TEST_F(Dialogs, QuittingTakesAYes) {
  Start();
  Open(UIFormId::QuitForm);
  Tap("QuitForm/noBtn");
  EXPECT_FALSE(IsOpen(UIFormId::QuitForm) || Application::IsQuitRequested());
  Open(UIFormId::QuitForm);
  Tap("QuitForm/quitBtn");
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Dialogs, ALinksButtonOpensItsPageAndIsHiddenWithoutOne) {
  Start();
  Links::Set("store", "https://example.com/store");
  Links::Set("community", "");
  Open(UIFormId::FiveStar);
  Tap("FiveStar/OnClickGood");
  EXPECT_FALSE(IsOpen(UIFormId::FiveStar));
  ASSERT_EQ(HostCalls(Links::kOpenMethod).size(), 1u);
  EXPECT_THAT(HostCalls(Links::kOpenMethod)[0].args, ElementsAre("https://example.com/store"));

  Open(UIFormId::Setting);
  Tap("Setting/OnClickIntroduceBtn");
  ASSERT_TRUE(WaitForForm("SettingIntroduce"));
  EXPECT_FALSE(IsShown("SettingIntroduce/OnCliclContact"));
}

TEST_F(Dialogs, TheSoundSwitchClicksBothWaysRestartsTheMusicAndIsSavedAtClosing) {
  Start();
  Open(UIFormId::Setting);
  const Action flip = [&] { Tap("Setting/OnClickAudioBtn"); };
  // Turning the sound off still clicks; turning it on again clicks first and then starts the
  // music, in that order.
  EXPECT_THAT(SoundsOf(flip), ElementsAre(HasSubstr("Click")));
  EXPECT_THAT(Audio::PlayingAssets(), IsEmpty());
  EXPECT_THAT(SoundsOf(flip), ElementsAre(HasSubstr("Click"), HasSubstr("JingleBells")));
  EXPECT_FALSE(Audio::IsPaused());
  // The third flip leaves the sound off. Kill allows no saving on the way out, so the stored value
  // has to come from closing the form.
  flip();
  Back();
  Kill();
  EXPECT_FALSE(Stored().Common.IsOpenAudio);
}

TEST_F(Dialogs, TheVenueIsNotDrawnBehindTheSettingsButAlwaysAfterThem) {
  Start();
  Open(UIFormId::Setting);
  // Closes the form just before it would switch the camera off; the second of waiting shows that
  // the switch no longer comes.
  Back();
  Wait(1);
  EXPECT_TRUE(Rig().Camera().IsEnabled());

  Open(UIFormId::Setting);
  Wait(0.3);
  EXPECT_FALSE(Rig().Camera().IsEnabled());
  Tap("Setting/OnClickCloseBtn");
  EXPECT_TRUE(Rig().Camera().IsEnabled());
}

TEST_F(Dialogs, TheFirstRenameIsFreeAndEachLaterOneCostsDiamondsOnce) {
  // One short of the 200 that a rename costs.
  Stored().Common.diamond = 199;
  Start();
  Object& sign = Templates::BuildSource(
      R"(return { components = { "Text", { "NameViewer", nameText = "." } } })", "Sign");
  sign.SetParent(nullptr);
  const auto rename = [&](std::string_view name) {
    Game().Type(name);
    Tap("Rename/OnClickConfirmBtn");
    Step();
    return sign.Require<Text>().GetText();
  };

  Open(UIFormId::Rename);
  EXPECT_EQ(rename("  "), "My Fieldhouse");
  // Typed text is added to what the field holds: the two refused blanks stay in front, and the
  // name is cut at 16 characters. Markup and braces are kept as plain text.
  EXPECT_EQ(rename("<b>{0}\\n and far too much"), "  <b>{0}\\n and f");
  EXPECT_EQ(rename("Second"), "  <b>{0}\\n and f");
  ASSERT_TRUE(WaitForForm("Tip"));
  Tap("Tip/_bg");
  EXPECT_EQ(GameEntry::SettingMgr().Name.RenameCount, 1);

  Wallet().AddDiamond(300);
  EXPECT_EQ(rename(""), "Second");
  EXPECT_EQ(rename(""), "Second");
  // 199 + 300 - 200 = 299: the first of the two presses pays, and a second payment would leave 99.
  EXPECT_EQ(Wallet().GetDiamond(), 299);
}

TEST_F(Dialogs, AllFitInEveryLanguageAndWindow) {
  Start();
  // Both links are set so that the buttons that depend on them are there to be measured.
  Links::Set("store", "https://example.com");
  Links::Set("community", "https://example.com");
  const auto text = [](std::string_view key) { return Localization::Translate(key); };
  const auto data_for = [&](UIFormId id) -> UserData {
    switch (id) {
      case UIFormId::Tip: return TipFormData::Create(text("RateQuestion"));
      case UIFormId::TiaoFu: return TiaoFuFormData::Create(text("RateQuestion"));
      case UIFormId::Talk: return TalkFormData::Create(text("RateQuestion"));
      default:
        return SureFormData::Create(text("Errorrestart1"), text("Errorrestart2"), text("Errorrestart3"),
                                    text("Cancel"), Nothing);
    }
  };
  using enum UIFormId;
  for (int language = 0; language < kTextLanguageCount; ++language) {
    Localization::SetLanguage(static_cast<TextLanguage>(language));
    for (const UIFormId id : {Sure, SystemSure, Tip, TiaoFu, Talk, Waiting, QuitForm, FiveStar, Setting,
                              SettingIntroduce, Rename, SucaiPanel}) {
      Open(id, data_for(id));
      for (const glm::ivec2 size : {glm::ivec2(420, 980), glm::ivec2(1280, 720), glm::ivec2(540, 960)}) {
        Screen::Resize(size.x, size.y);
        Step();
        EXPECT_THAT(InspectScreen().problems, IsEmpty())
            << Localization::CurrentLanguageName() << ' ' << size.x;
      }
      TryHideUIForm(FindUIForm(id)->SerialId());
    }
  }
}

TEST_F(Dialogs, EveryWidgetOfTheKitBuildsAndFits) {
  Start();
  ShowTemplate("Kit/ui/gallery", {});
  Wait(0.5);
  const ScreenReport screen = InspectScreen();
  EXPECT_THAT(screen.problems, IsEmpty());
  // A screen without widgets has no problems either; this button shows that the gallery was built.
  EXPECT_THAT(screen.buttons, Contains(testing::Field(&ScreenItem::text, "Upgrade 1.25K")));
}

class DeveloperPanel : public Dialogs {
 protected:
  void OpenPanel() {
    options.developer = true;
    errors.Expect("这是素材包");
    Start();
    Tap("SucaiBtn");
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(WaitForForm("SucaiPanel"));
  }
};

TEST_F(DeveloperPanel, IsNotThereForAPlayer) {
  Start();
  // Makes sure the surrounding panels are up, since a missing button would prove nothing before
  // that.
  ASSERT_TRUE(IsShown("AlwaysBgPanel"));
  EXPECT_FALSE(IsShown("SucaiBtn"));
  Wait(0.1);
  EXPECT_EQ(FindActive("AlwaysPanel")->Find("testButtons"), nullptr) << "not even hidden";
}

TEST_F(DeveloperPanel, GivesMoneyAnAthleteAndTheNextLanguage) {
  OpenPanel();
  for (const std::string button : {"AddGold", "AddDiamond", "GiveFamous", "GiveFamous", "ChangeLanguage"}) {
    Tap("SucaiPanel/" + button);
  }
  EXPECT_GE(Wallet().GetGoldCoin(), 1e35);
  EXPECT_EQ(Wallet().GetDiamond(), 9999);
  EXPECT_EQ(GameEntry::SettingMgr().Famouses.Famouses.size(), 1u);
  EXPECT_EQ(Localization::CurrentLanguage(), TextLanguage::Japanese);
  EXPECT_EQ(Preferences::GetInt("SucaiYuyan"), static_cast<int>(Language::Japanese));
}

TEST_F(DeveloperPanel, UpgradesTheChosenSportOnlyWhenTheWalletPays) {
  Stored().Common.goldcoin = 0;
  OpenPanel();
  const SportBaseSetting& basketball = GameEntry::SettingMgr().Basketball;
  Tap("SucaiPanel/dp");
  Tap("SucaiPanel/dp/Basketball");
  Tap("SucaiPanel/OnClickUpgradeGym");
  EXPECT_EQ(basketball.m_Lv, 1);

  Tap("SucaiPanel/AddGold");
  Tap("SucaiPanel/OnClickUpgradeGym");
  Tap("SucaiPanel/OnClickUpgradeGym");
  // Two presses with gold take the level from 1 to 3; the press without gold left it at 1, and
  // Arrow, which was not chosen, stays there.
  EXPECT_EQ(basketball.m_Lv, 3);
  EXPECT_GT(basketball.m_Value, 0);
  EXPECT_EQ(GameEntry::SettingMgr().Arrow.m_Lv, 1);
}

TEST_F(DeveloperPanel, FreesTheCameraAndFliesBackToARecordedView) {
  OpenPanel();
  Slider& angle = FindActive("SucaiPanel/cameraViewXSlider")->Require<Slider>();
  EXPECT_NEAR(angle.GetValue(), 0.5f, 1e-3f);
  const Vec3 focus = Rig().CameraOffset(), forward = Rig().GetObject().Forward();
  // Recorded while the view still equals focus and forward; the slider and the drag then move away
  // from it, and StartMoveCamera has to bring it back.
  Tap("SucaiPanel/RecordEndCameraView");
  angle.SetValue(0.2f);

  Tap("SucaiPanel/ShowOrCloseUI");
  Game().Drag({270, 600}, {170, 500});
  EXPECT_GT(glm::distance(Rig().CameraOffset(), focus), 1);
  Tap("SucaiPanel/ShowOrCloseUI");
  Tap("SucaiPanel/StartMoveCamera");
  Wait(2);
  EXPECT_LT(glm::distance(Rig().CameraOffset(), focus), 0.01f);
  EXPECT_LT(AngleBetween(Rig().GetObject().Forward(), forward), 0.1f);

  // This third press leaves the display switched over as the panel closes, so closing has to reset
  // that state for the last tap to find its button.
  Tap("SucaiPanel/ShowOrCloseUI");
  Tap("SucaiPanel/OnClickClose");
  EXPECT_FALSE(SucaiForm::IsTestSucai());
  EXPECT_NO_THROW(Tap("SucaiBtn"));
}

}  // namespace
}  // namespace fh
