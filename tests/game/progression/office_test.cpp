/*
 * Walks through the administration form's build, marketing and statistics tabs as a player would,
 * comparing labels and buttons with the managers behind them. Values given through Stored are in
 * place when the game starts, while Saved and Gold change the running game. The form shows such
 * changes only after a frame or a refresh, so the tests step or wait before reading it. The
 * customer rate is also read straight from the marketing manager, which keeps its formula apart
 * from its label.
 */
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/administration/administration_form_data.h"
#include "game/progression/administration/administration_mgr_component.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/progression/progression_test.h"
#include "game/sports/building/base_sport.h"
#include "game/venue/gates/gate_mgr_component.h"

namespace fh {
namespace {

using testing::ElementsAre;

constexpr char kOffice[] = "Administration";

class Office : public ProgressionTest {
 protected:
  static MarketingMgrComponent& Marketing() { return GameEntry::MarketingMgr(); }
  static float Rate() { return Marketing().GetCustomerMinuteBronSpeedVolume(); }
  // Puts the gate's start far into the past, so the doubled rate ends at once and no test has to
  // wait for it.
  static void EndOpeningRush() { GameEntry::GateMgr().StartTime = -1000; }

  // Opens a tab directly, without the way through the venue. A form that does not appear fails the
  // test but returns only from this helper.
  void Open(AdministrationFormType tab, bool shows_tip = false) {
    OpenUIForm(UIFormId::Administration, AdministrationFormData::Create(tab, shows_tip));
    ASSERT_TRUE(WaitForForm(kOffice));
  }
};

TEST_F(Office, OnlyTheNextSportIsOnSaleAndTheOthersSayWhatTheyWaitFor) {
  Start();
  Visit("Office", kOffice);
  EXPECT_TRUE(IsShown("m_BuildPanel/Arrow/m_BuildedImg"));
  EXPECT_EQ(TextOf("m_BuildPanel/Baseball/m_ConditionText"), "Build the one above first");
  EXPECT_EQ(TextOf("m_BuildPanel/Swimming/m_ConditionText"), "Unlocks with rebirth");
  // The question marks are escaped because two of them followed by a slash form a trigraph, which
  // older C++ standards read as a backslash.
  EXPECT_FALSE(CanPress("m_BuildPanel/\?\?\?/m_BuildBtn"));
  EXPECT_FALSE(CanPress("m_BuildPanel/Basketball/m_BuildBtn"));

  // Gold is all that Basketball lacks. The loop below shows that it does not help the others:
  // Arrow already stands, and Baseball and Swimming wait for something else.
  Gold() = 1e40;
  Step();
  EXPECT_TRUE(CanPress("m_BuildPanel/Basketball/m_BuildBtn"));
  for (const SportEnum sport : {SportEnum::Arrow, SportEnum::Baseball, SportEnum::Swimming})
    EXPECT_FALSE(GameEntry::AdminMgr().Build(sport, [] {}));
}

TEST_F(Office, BuildingPaysClosesTheFormAndFliesToTheNewSport) {
  // Comes back as last_sport_lv in the analytics event at the end.
  Stored().Arrow.m_Lv = 33;
  Start();
  Open(AdministrationFormType::Build);
  const double price = GameEntry::AdminMgr().GetBuildPrice(SportEnum::Basketball);
  Gold() = price;
  Step();
  Tap("m_BuildPanel/Basketball/m_BuildBtn");
  // The wallet held exactly the price. It need not be zero, since the venue may earn a little in
  // the meantime, but it has to be next to nothing.
  EXPECT_LT(Gold(), price / 100);
  ASSERT_TRUE(WaitUntil([] { return !IsFormOpen(kOffice); }));
  // The closing form must not leave the input blocked.
  EXPECT_TRUE(TakesInput());
  Wait(1);
  EXPECT_EQ(Flat(Rig().CameraOffset()), Flat(Sports().GetSport(SportEnum::Basketball)->Center()));
  EXPECT_TRUE(Saved().Common.GetSportForeverSetting(SportEnum::Basketball).isFirstBuild);
  EXPECT_THAT(Milestones(), ElementsAre("ke2wum"));
  EXPECT_THAT(
      AnalyticsEvents("gym_build"),
      ElementsAre(R"({"gym_name":"Basketball","birth_lev":"0","online_day_num":"1","last_sport_lv":"33"})"));
}

TEST_F(Office, DuringATutorialNeitherBuildingNorGoingToASportLeavesTheForm) {
  Stored().Common.goldcoin = 1e7;
  Start();
  Open(AdministrationFormType::Build);
  // Set once the form is open, so it affects only the taps that follow.
  GameEntry::GuideMgr().IsGuiding = true;
  Tap("m_BuildPanel/Basketball/m_BuildBtn");
  Wait(1);
  // The sport was really built, so the form did not stay open merely because the purchase failed.
  EXPECT_TRUE(IsShown("m_BuildPanel/Basketball/m_BuildedImg"));
  Tap("m_StatisticsBtn");
  Tap("m_StatisticsPanel/Arrow/OnClickGoToBtn");
  Wait(1);
  EXPECT_TRUE(IsFormOpen(kOffice));
}

TEST_F(Office, TheCustomerRateMultipliesItsBonusesAndStopsAtTheLastLevel) {
  Start();
  const float in_the_rush = Rate();
  EndOpeningRush();
  const float plain = Rate();
  EXPECT_FLOAT_EQ(in_the_rush, 2 * plain);
  Saved().Common.HasSantaClaus = Saved().Sign.IsDouble = true;
  // Each flag multiplies by 1.3, so both together give 1.69 and not 1.6.
  EXPECT_FLOAT_EQ(Rate(), plain * 1.3f * 1.3f);

  Gold() = 1e300;
  while (Marketing().BuyLevel()) {
  }
  EXPECT_EQ(Saved().Marketing.m_Lv, Marketing().GetMaxLv());
  const float top = Rate();
  // A level beyond the last is possible in a save, and it must earn no more than the last one
  // does.
  Saved().Marketing.m_Lv += 5;
  EXPECT_EQ(Rate(), top);
}

TEST_F(Office, AnActivityRaisesTheRateAsItsLabelSaysAndTheButtonsRecoverWhenItEnds) {
  Stored().Common.goldcoin = 1e6;
  Start();
  EndOpeningRush();
  Open(AdministrationFormType::Marketing, true);
  EXPECT_TRUE(IsShown("m_marketingTip"));
  // Holding the button buys level after level. The plain rate is read only afterwards, since it
  // depends on the level reached.
  Hold("m_UpgradeBrandBtn", 0.7);
  EXPECT_GT(Saved().Marketing.m_Lv, 2);
  const float plain = Rate();
  const std::string plain_text = TextOf("m_BronSpeedText");

  Tap("m_RadioBtn");
  EXPECT_EQ(TextOf("m_ActivityPrecentText"), "+25%");
  // The price is 0.8 of a minute's profit plus 20000: a venue that earns 1000 a minute pays 20800.
  EXPECT_EQ(TextOf("m_MarketingActivity/m_Text"), ToUString(Sports().GetAllMinuteProfit() * 0.8 + 20000));
  Tap("m_MarketingActivity");
  // The same 25 percent that the label promises.
  EXPECT_FLOAT_EQ(Rate(), plain * 1.25f);
  // Nothing in this test opens SevenActivity, so the purchase does not count towards it.
  EXPECT_EQ(Saved().SevenActivity.MarketingCount, 0);
  EXPECT_FALSE(CanPress("m_PressBtn") || CanPress("m_MarketingActivity"));

  // Moves the start back until about 4 seconds remain. After 3 the label still shows the raised
  // rate; after 4.1 the activity is over, and the label and buttons must have followed.
  Saved().Marketing.m_ActivityStartTime -= Marketing().GetActivitySeconds(MarketingEnum::Radio) - 4;
  Wait(3);
  EXPECT_NE(TextOf("m_BronSpeedText"), plain_text);
  Wait(1.1);
  EXPECT_EQ(TextOf("m_BronSpeedText"), plain_text);
  EXPECT_TRUE(CanPress("m_PressBtn") && CanPress("m_MarketingActivity"));
  EXPECT_FALSE(IsShown("m_marketingTip"));
}

TEST_F(Office, StatisticsMarkTheBestAndTheWorstSportFollowTheVenueAndLeadToASport) {
  Stored().SportGroup.m_OpenedSports = {SportEnum::Arrow, SportEnum::Basketball};
  Start();
  Tap("HUDPanel/OnClickShuju");
  ASSERT_TRUE(WaitForForm(kOffice));
  EXPECT_EQ(TextOf("m_StatisticsPanel/Arrow/m_TipText"), "Earns least");
  EXPECT_EQ(TextOf("m_StatisticsPanel/Basketball/m_TipText"), "Top earner");

  Saved().Arrow.m_Lv = 250;
  // The open form must pick up the new level by itself within about a second, the marks for best
  // and worst included.
  Wait(1.1);
  EXPECT_EQ(TextOf("m_StatisticsPanel/Arrow/m_LvText"), "250");
  EXPECT_EQ(TextOf("m_StatisticsPanel/Arrow/m_TipText"), "Top earner");
  const double profit =
      Sports().GetSportMinuteProfit(SportEnum::Arrow) + Sports().GetSportMinuteProfit(SportEnum::Basketball);
  EXPECT_EQ(TextOf("m_SportProfitText"), ToUString(profit) + "/min");

  Tap("m_StatisticsPanel/Basketball/OnClickGoToBtn");
  EXPECT_TRUE(WaitForForm("MultiSportUpgradePanel"));
  // Going to a sport opens its upgrade panel and closes this form.
  EXPECT_FALSE(IsFormOpen(kOffice));
}

TEST_F(Office, EveryTabOfTheSpendingFormsFitsInEveryLanguageWithLateFigures) {
  Stored().SportGroup.m_OpenedSports = {SportEnum::Arrow, SportEnum::Basketball};
  Stored().Common.goldcoin = 1.2345e20;
  Stored().Arrow.m_Lv = 300;
  Stored().Basketball.m_Lv = 7;
  Stored().Basketball.m_SportNum = 8;
  for (const char* language : {"en", "zh-Hans", "zh-Hant", "ja", "ko"}) {
    SCOPED_TRACE(language);
    options.language = language;
    Start();
    Open(AdministrationFormType::Marketing);
    // The order is a route: each button has to be on the screen that the one before it leads to.
    // Each screen is checked before the tap that leaves it and the last one after the loop, so
    // seven taps make eight checks per language.
    for (const char* button : {"m_BuildBtn", "m_StatisticsBtn", "Arrow/OnClickGoToBtn", "m_FamousBtn2",
                               "m_CoachBtn2", "m_RightBtn", "m_CoachBtn"}) {
      ExpectNoScreenProblems();
      Tap(button);
      Settle();
    }
    ExpectNoScreenProblems();
    Quit();
  }
}

}  // namespace
}  // namespace fh
