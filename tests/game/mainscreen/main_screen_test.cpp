/*
 * Checks the HUD: which buttons appear, when they appear, what they open and what their counters
 * say. Tests set saved data or live settings, let game time pass, and then read the controls under
 * HUDPanel by name. The HUD follows a changed setting with a delay, so a wait stands between a
 * change and its check. Options and Stored take effect through Start, so they are set before it,
 * and a test that needs a second session goes through Quit or a restart.
 */
#include <set>

#include "engine/audio/audio.h"
#include "engine/host/links.h"
#include "engine/ui/controls/button.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/day_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/team_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/foundation/utilities/asset_utility.h"
#include "game/foundation/utilities/i_time.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/game_test.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/mainscreen/hud/hud_menu.h"
#include "game/mainscreen/hud/hud_offers.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {
namespace {

class MainScreen : public GameTest {
 protected:
  // Looked up anew at each call, so a test that restarts the game holds no reference from the
  // earlier session.
  static SettingMgrComponent& Settings() { return GameEntry::SettingMgr(); }
  static const DRContent& Content() { return GameEntry::DataTableMgr().DrContent(); }
  static bool Shows(const std::string& name) { return IsShown("HUDPanel/" + name); }
};

TEST_F(MainScreen, ACounterWaitsForWhatFliesToItAndEndsAtTheLatestTotal) {
  Start();
  const Vec3 middle{270, 480, 0};
  // Diamonds added without a position have nothing to wait for and show within two steps.
  Settings().Common.AddDiamond(5);
  Step(2);
  EXPECT_EQ(TextOf("AlwaysPanel/m_DiamondText"), "5");

  Settings().Common.AddDiamond(10, middle);
  Settings().Common.AddGoldCoin(1e9, middle);
  Wait(0.4);
  Settings().Common.AddDiamond(10, middle);
  Settings().Common.TakeOffDiamond(1);
  Wait(0.2);
  // 0.6 seconds after the first diamonds took off, the counters still show the old totals,
  // although the settings already hold the new ones.
  EXPECT_EQ(TextOf("AlwaysPanel/m_DiamondText"), "5");
  EXPECT_EQ(TextOf("AlwaysPanel/m_GoldText"), "20k");
  Wait(0.5);
  // 5 + 10 + 10 - 1 = 24: the spent diamond and the second batch are both in the total, with no
  // stop at 15 on the way.
  EXPECT_EQ(TextOf("AlwaysPanel/m_DiamondText"), "24");
  EXPECT_EQ(TextOf("AlwaysPanel/m_GoldText"), ToUString(1e9));
  Wait(0.6);
  for (const char* effect : {"m_FlyEffect", "m_FlyCashEffect", "m_BaoJiEffect", "m_CashBaoJiEffect"})
    EXPECT_FALSE(IsShown(effect)) << effect;
}

TEST_F(MainScreen, NoButtonAnswersWhileAFormIsLoading) {
  Start();
  HUDForm::Instance()->ShowInvestorButton();
  // No frame is stepped from here to the investor's click, so the form is still loading for both
  // attempts.
  ASSERT_TRUE(HUDMenu::Open(UIFormId::ADPanel));
  EXPECT_FALSE(HUDMenu::Open(UIFormId::RemoveAD));
  HUDForm::Instance()->OnClickInvestorButton();
  // A click that was ignored must not use up the offer, so the button stays.
  EXPECT_TRUE(Shows("m_InvestorBtn"));
  EXPECT_THAT(AnalyticsEvents("gt_ad_funnel"), testing::Contains(R"({"ad_pos_refresh":"Investor"})"));
}

// Santa's offer, the spectators and the main task are the buttons that need no form of their own.
TEST_F(MainScreen, WhileAFormIsLoadingEveryOtherButtonStaysSilentAndOpensNothing) {
  Start();
  // Gives the promotion a link to open, without which the check for opened links would prove
  // little.
  Links::Set("promotion", "https://example.com/more");
  Wait(1);
  // Hidden buttons are switched on too, so that the loop below presses them as well.
  for (Button* button : RequireActive("HUDPanel").GetAllInChildren<Button>())
    button->GetObject().SetActive(true);
  const std::string click = AssetUtility::GetSoundAsset("Click");
  const auto is_clicking = [&] { return std::ranges::count(Audio::PlayingAssets(), click) > 0; };
  // A click still sounding from before would be taken for one made by the buttons below.
  ASSERT_TRUE(WaitUntil([&] { return !is_clicking(); }, 5));

  const int loading = OpenUIForm(UIFormId::Setting).value();
  const std::set<std::string> exempt = {"m_SantaClausBtnObj", "m_SpectatorBtnObj", "m_MainTaskNode"};
  std::vector<std::string> pressed;
  for (Button* button : RequireActive("HUDPanel").GetAllInChildren<Button>()) {
    if (exempt.contains(button->GetObject().Name())) continue;
    // Calls the handler directly, with no frame in between, so the form cannot finish loading
    // halfway through the list.
    button->OnPointerClick({});
    pressed.push_back(button->GetObject().Name());
  }
  // Guards against a loop that pressed nothing, in which case the silence below would mean
  // nothing.
  EXPECT_THAT(pressed,
              testing::IsSupersetOf({"OnClickShopBtn", "m_GateTipBtn", "m_Yundongyuan", "m_SportMatchBtn",
                                     "m_MatchBtn", "m_InvestorBtn", "m_Marrowfield"}));
  EXPECT_FALSE(is_clicking());
  EXPECT_THAT(HostCalls(Links::kOpenMethod), testing::IsEmpty());
  Wait(1);
  std::vector<int> opened;
  for (const Ref<UIForm>& form : GameEntry::UI().GetAllLoadedUIForms()) opened.push_back(form->SerialId());
  EXPECT_THAT(opened, testing::Contains(loading));
  // Serial ids grow with each form opened, so a form opened by one of the presses would have a
  // higher id than the loading one.
  EXPECT_EQ(std::ranges::max(opened), loading) << "no form was opened after it";
}

// One row of the parameterized test: the button's name on the HUD, the placement reported to
// analytics, and the form that a tap must open. The form also names the test case.
struct OfferButton {
  std::string button;
  std::string placement;
  std::string form;
};

// GoogleTest finds this by argument-dependent lookup and prints the button's name in failures
// instead of the raw bytes.
void PrintTo(const OfferButton& offer, std::ostream* os) { *os << offer.button; }

class OfferButtons : public MainScreen, public testing::WithParamInterface<OfferButton> {};

// The investor walks in, the bus is due, or the venue is crowded.
TEST_P(OfferButtons, AppearInTimeTellTheHostAndOpenTheirForm) {
  const OfferButton& offer = GetParam();
  // At 10 frames a second, the wait of up to 600 seconds comes to about 6000 frames.
  options.fps = 10;
  Start();
  ASSERT_TRUE(WaitUntil([&] { return Shows(offer.button); }, 600));
  // Doubled braces are literal ones in fmt, so the placement speed gives
  // {"ad_pos_refresh":"speed"}.
  EXPECT_THAT(AnalyticsEvents("gt_ad_funnel"),
              testing::Contains(fmt::format(R"({{"ad_pos_refresh":"{}"}})", offer.placement)));
  Tap("HUDPanel/" + offer.button);
  EXPECT_TRUE(WaitForForm(offer.form));
  ExpectNoScreenProblems();
}

// The last argument names each case after its form. GoogleTest needs these names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, OfferButtons,
                         testing::Values(OfferButton{"m_InvestorBtn", "Investor", "InvestorPanel"},
                                         OfferButton{"m_BusBtn", "custom", "BusPanel"},
                                         OfferButton{"m_FastExerciseBtn", "speed", "FastExercisePanel"}),
                         [](const auto& info) { return info.param.form; });

TEST_F(MainScreen, TheDockLightsUpWhatTheGoldCanBuy) {
  Start();
  EXPECT_FALSE(Shows("m_BuildShinning") || Shows("m_RebornShinning"));
  // Exactly the price, so the light has to treat equal gold as enough.
  Settings().Common.goldcoin = Table<DRSportUnlock>().GetDataRow(2)->UnlockPrice;
  Wait(2.1);
  EXPECT_TRUE(Shows("m_BuildShinning"));
  EXPECT_FALSE(Shows("m_RebornShinning"));

  // Far more gold than needed, so the build light can only be off because of the rebirth.
  Settings().Common.goldcoin = 1e60;
  Settings().SportGroup.m_OpenedSports = {SportEnum::Arrow, SportEnum::Basketball, SportEnum::Baseball};
  Wait(2.1);
  EXPECT_FALSE(Shows("m_BuildShinning")) << "swimming needs a rebirth";
  EXPECT_TRUE(Shows("m_RebornShinning"));
}

TEST_F(MainScreen, EmptyPlacesBringTheMarketingTipWhoseAdviceShowsOnce) {
  // More places than the first marketing level brings customers a minute, though not during the opening rush.
  Stored().SportGroup.m_OpenedSports = {SportEnum::Arrow, SportEnum::Basketball};
  Stored().Arrow.m_SportNum = 9;
  Stored().Basketball.m_SportNum = 4;
  Start();
  // The setup depends on the data tables, so this stops the test if the places no longer outnumber
  // or equal the first level's customers.
  ASSERT_LE(Table<DRMarketingData>().GetDataRow(1)->Effect, GameEntry::SportsMgr().GetAllOpenedSportVolume());
  EXPECT_FALSE(Shows("m_MarketingTipBtn")) << "the opening rush fills every place";
  ASSERT_TRUE(WaitUntil([] { return Shows("m_MarketingTipBtn"); }, Content().FastAtmosphere + 3));
  EXPECT_TRUE(Shows("m_TipText"));
  Wait(4.5);
  EXPECT_FALSE(Shows("m_TipText"));
  Settings().Marketing.m_Lv = 10;
  // With this much gold, the tip cannot be gone for want of money; the marketing level has to be
  // the reason.
  Settings().Common.goldcoin = 1e60;
  Wait(2.1);
  EXPECT_FALSE(Shows("m_MarketingTipBtn"));
}

TEST_F(MainScreen, AMinuteOfQueuingBringsTheGateTipIfAGateCanBePaidFor) {
  Stored().Marketing.m_Lv = 30;
  Stored().Common.goldcoin = 1e9;
  Start();
  Wait(59);
  EXPECT_FALSE(Shows("m_GateTipBtn"));
  ASSERT_TRUE(WaitUntil([] { return Shows("m_GateTipBtn"); }, 120));
  Tap("HUDPanel/m_GateTipBtn");
  EXPECT_TRUE(WaitForForm("GatePanel"));
  EXPECT_TRUE(WaitUntil(
      [] {
        // Emptied again at each poll, so that gold earned in between cannot keep the tip up.
        Settings().Common.goldcoin = 0;
        return !Shows("m_GateTipBtn");
      },
      3));
}

TEST_F(MainScreen, TheHandOverTheDoubleIncomeGoesOnceItHasBeenFollowed) {
  Start();
  EXPECT_FALSE(Shows("m_DoubelAdNotification"));
  Settings().SportGroup.m_OpenedSports.push_back(SportEnum::Basketball);
  Wait(2.1);
  EXPECT_TRUE(Shows("m_DoubelAdNotification"));
  Tap("HUDPanel/m_ADBtn");
  // Opening the form and closing it again is enough; no video is watched.
  Tap("ADPanel/OnClickClose");
  Wait(2.1);
  EXPECT_FALSE(Shows("m_DoubelAdNotification"));
}

TEST_F(MainScreen, ItFitsWithEveryButtonShownAndSoDoItsFormsInEveryLanguage) {
  const std::tuple<const char*, int, int> cases[] = {
      {"en", 540, 960}, {"ja", 540, 960}, {"ko", 540, 1260}, {"zh-Hans", 1280, 720}, {"zh-Hant", 540, 960}};
  for (const auto& [language, width, height] : cases) {
    SCOPED_TRACE(language);
    options.language = language;
    options.width = width;
    options.height = height;
    Stored().Common.diamond = 1'234'567;
    Stored().SevenActivity.IsOpen = true;
    // Three hours away, 10800 seconds, bring up the offline earnings, whose form is checked first
    // and then closed by its button.
    Stored().Common.lastGameTime -= 3 * 3600;
    Start();
    Wait(1);
    ExpectNoScreenProblems();
    Tap("OfflinePanel/m_GetBtn");
    for (const auto& [button, form] : {std::pair{"m_ADBtn", "ADPanel"}, {"OnClickRemoveADBtn", "RemoveAD"}}) {
      Tap(button);
      ASSERT_TRUE(WaitForForm(form));
      ExpectNoScreenProblems();
      Back();
    }
    Wait(1);
    // Switching on every button at once gives the most crowded layout, including buttons that
    // would not normally appear together.
    for (Button* button : RequireActive("HUDPanel").GetAllInChildren<Button>())
      button->GetObject().SetActive(true);
    Step();
    ExpectNoScreenProblems();
    // Ends the session so that the next round's Start takes up its own language and size.
    Quit();
  }
}

TEST(Bundle, ItComesTheDayAfterItsFirstDayAndThenOnceAPeriod) {
  const auto days = [](int period) {
    std::vector<int> on;
    for (int day = 0; day <= 18; ++day) {
      if (HUDOffers::IsBundleDay(day, 2, period)) on.push_back(day);
    }
    return on;
  };
  // With a first day of 2, the bundle comes on 2 + 1 = 3, then on 3 + 7 = 10 and 17; the next, 24,
  // lies past the range. A period of 0 means once, and a negative one means not at all.
  EXPECT_THAT(days(7), testing::ElementsAre(3, 10, 17));
  EXPECT_THAT(days(0), testing::ElementsAre(3));
  EXPECT_THAT(days(-1), testing::IsEmpty());
}

TEST_F(MainScreen, TheBundleStandsInForItsOffersAndItsCountdownSurvivesARestart) {
  Start();
  EXPECT_FALSE(Shows("m_btnOnePlus"));
  // The day after Recommend3, which is the first day that IsBundleDay accepts.
  Settings().Sign.LoginDays = Content().Recommend3 + 1;
  const int seconds = Content().Recommend;
  Restart();
  // 200 seconds pass between the sessions, and the countdown must have lost them instead of
  // starting over. Only the first five characters are compared, as the end of the text keeps
  // changing.
  Restart(200);
  EXPECT_THAT(TextOf("HUDPanel/m_btnOnePlusText"),
              testing::StartsWith(ITime::TimeSecondToString(seconds - 200).substr(0, 5)));
  EXPECT_FALSE(Shows("m_ADBtn") || Shows("m_SpecialDiscountBtn"));

  Quit();
  StoreText("OnePlusTime", "2025-01-01 00:00:00");
  StartAsIs();
  EXPECT_FALSE(Shows("m_btnOnePlus"));
  EXPECT_TRUE(Shows("m_ADBtn") && Shows("m_SpecialDiscountBtn"));
}

TEST_F(MainScreen, TheWheelsButtonCountsTheSpinsAndLingersAfterTheLast) {
  Start();
  // One spin short of the day's allowance, so the button must show 1.
  Settings().Day.Set("TurntableCount", Content().TurntableTimesPerDay - 1);
  Wait(1.1);
  EXPECT_EQ(TextOf("HUDPanel/m_spinCount"), "1");
  Settings().Day.Add("TurntableCount", 1);
  HUDForm::Instance()->CloseTurnTable();
  // The button stays for about 180 seconds after the last spin: it is still there at 179 without
  // its count, and gone at 181.
  Wait(179);
  EXPECT_FALSE(Shows("m_spinCount"));
  EXPECT_TRUE(Shows("m_btnTurntable"));
  Wait(2);
  EXPECT_FALSE(Shows("m_btnTurntable"));
}

TEST_F(MainScreen, TeamsAreLockedUntilTheCourtIsLargeEnough) {
  Start();
  Tap("HUDPanel/m_Yundongyuan");
  EXPECT_TRUE(WaitForForm("Tip"));
  EXPECT_TRUE(Shows("teamLock"));
  Settings().Basketball.m_SportNum = 10;
  Wait(1.1);
  EXPECT_TRUE(Settings().SportTeamGroup.IsOpen);
  EXPECT_FALSE(Shows("teamLock"));
}

TEST_F(MainScreen, EveryPerkLeavesTheOffersColumnOnceItIsHeld) {
  Start();
  const std::tuple<const char*, const char*, const char*, const char*> offers[] = {
      {"OnClickManagerBtn", "OfflineVipPanel", "m_PurchaseBtn", "m_CloseBtn"},
      {"OnClickRemoveADBtn", "RemoveAD", "_btn", "OnClickClose"},
      {"m_SpecialDiscountBtn", "SpecialDiscountPanel", "_btn", "OnClickClose"},
  };
  for (const auto& [button, form, buy, close] : offers) {
    SCOPED_TRACE(button);
    // The button must be there first, or its absence after the purchase would prove nothing.
    ASSERT_TRUE(Shows(button));
    Tap(fmt::format("HUDPanel/{}", button));
    ASSERT_TRUE(WaitForForm(form));
    Tap(fmt::format("{}/{}", form, buy));
    Tap(fmt::format("{}/{}", form, close));
    Wait(2);
    EXPECT_FALSE(Shows(button));
  }
  Settings().Common.HasSantaClaus = true;
  // The first three perks were only bought through their forms, so their absence now also shows
  // that the purchases were saved.
  Restart();
  for (const char* button :
       {"OnClickManagerBtn", "OnClickRemoveADBtn", "m_SpecialDiscountBtn", "m_SantaClausBtnObj"})
    EXPECT_FALSE(Shows(button)) << button;
}

TEST_F(MainScreen, TheSevenDaysEndAtTheStartOfTheEighth) {
  Stored().SevenActivity.IsOpen = true;
  // The first day counts as day one, so six days ago makes today the seventh and last. The 13h 59m
  // left until midnight puts the clock just past 10:00.
  Stored().SevenActivity.FirstDay = TimeUtility::GetCurrentDays() - 6;
  Start();
  Wait(1.1);
  EXPECT_EQ(TextOf("HUDPanel/m_SevenActicityText"), "13h 59m");
  Settings().SevenActivity.FirstDay -= 1;
  Wait(1.1);
  EXPECT_FALSE(Shows("m_SevenActivityBtn"));
}

}  // namespace
}  // namespace fh
