/*
 * Tests the shop, its card boxes and the card forms by buying through the screen and comparing
 * what was paid, drawn and saved. Helpers rewrite the box table so that a draw has a known result,
 * and experience totals are compared with WorthOf. Several tests kill the game right after a
 * purchase, to show that price and goods were saved together before any animation ended. Others
 * move to midnight or past a box's waiting time to see limits renew.
 */
#include "game/mainscreen/shop_test.h"

#include <algorithm>

#include "engine/templates/templates.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/mainscreen/shop/shop_form.h"
#include "game/mainscreen/shop/shop_items.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {
namespace {

using testing::HasSubstr;

class Shop : public ShopTest {
 protected:
  // Returns the table row itself, so a test can change what a box holds before it is drawn.
  static DRBoxInfo& Box(BoxType box) { return Edit<DRBoxInfo>(static_cast<int>(box)); }
  // The experience a whole box adds: 3 cards of 8 make 24.
  static int WorthOf(BoxType box) { return Box(box).CardNum * Box(box).CardExp; }

  // With a single card id the draw has one possible outcome. The diamonds are set to exactly one
  // box's price, so a payment leaves none. It needs a started game, since it writes to Saved() and
  // opens the shop.
  void BuyGoldBoxOf(int card_id, int count, int exp) {
    DRBoxInfo& box = Box(BoxType::Gold);
    box.CardID = {card_id};
    box.CardNum = count;
    box.CardExp = exp;
    Saved().Common.diamond = Content().Treasurecost;
    OpenShop();
    Tap("Shop/btnGoldBox");
  }

  static std::string Place(int index, std::string_view label) {
    return TextOf(fmt::format("Shop/awardList/{}[{}]", label, index));
  }
};

TEST_F(Shop, ABoxThatWasPaidForKeepsItsCardsWhenTheGameIsKilledInTheReveal) {
  Stored().Common.diamond = 150;
  Start();
  OpenShop();
  Tap("Shop/btnGoldBox");
  Step(2);
  // Going back in the middle of the reveal must not close it.
  Back();
  Wait(0.3);
  EXPECT_TRUE(IsShown("Shop/uiBox"));
  EXPECT_THAT(AnalyticsEvents("gt_shop_box"), testing::ElementsAre(R"({"boxtype":"gold"})"));
  EXPECT_THAT(AnalyticsEvents("MainBox"), testing::SizeIs(1));
  // Killed while the cards are still being revealed. After the restart the price is gone and the
  // full worth of the box is there, so both were saved at the purchase.
  Kill();

  StartAsIs();
  EXPECT_EQ(Saved().Common.diamond, 150 - Content().Treasurecost);
  EXPECT_EQ(TotalCardExp(), WorthOf(BoxType::Gold));
  OpenShop();
  EXPECT_THROW(Game().Tap("Shop/btnGoldBox"), std::exception);
}

TEST_F(Shop, TheRevealShowsEachCardAsItStoodAtItsTurn) {
  Start();
  // Three cards of 8 fall on one card. The first gives 8/10; the second makes 16, of which 10 pay
  // for a level, leaving 6/20; the third gives 14/20.
  BuyGoldBoxOf(0, 3, 8);
  EXPECT_EQ(TextOf("Shop/getNum"), "3/3");
  Tap("Shop/BtnUIBoxBg");  // Too early to skip anything.
  // Whenever a tap is asked for, the counter says how many cards are left and the bar shows the card after
  // its gain.
  for (const auto& [left, progress] : {std::pair{"2/3", "8/10"}, {"1/3", "6/20"}, {"0/3", "14/20"}}) {
    ASSERT_TRUE(WaitUntil([] { return IsShown("Shop/tapHint"); }, 4));
    EXPECT_EQ(TextOf("Shop/getNum"), left);
    EXPECT_EQ(TextOf("Shop/itemUpgrade/progressLv"), progress);
    // Stays false until the tap after the last card.
    EXPECT_FALSE(GameEntry::GuideMgr().BoxIsFinished);
    Tap("Shop/BtnUIBoxBg");
  }
  EXPECT_TRUE(GameEntry::GuideMgr().BoxIsFinished);
  EXPECT_EQ(Place(1, "progressLv"), "8/10");
  EXPECT_EQ(Place(2, "progressLv"), "6/20");
  EXPECT_EQ(Place(3, "progressLv"), "14/20");
  // The card was drawn three times but is noted as new once.
  EXPECT_THAT(Saved().SecondCommon.Game_NewShowCards, testing::ElementsAre(0));

  FinishReveal();
  Tap("Shop/OnClickClose");
  Wait(0.5);
  EXPECT_FALSE(IsShown("Shop"));
}

TEST_F(Shop, MoreCardsThanPlacesAndACardThatReachesTheCapAreShownSafely) {
  // One step below the cap of 10. A single card of 150 reaches it, so the first place in the list
  // already reads "Maxed".
  Stored().SecondCommon.upgradeLv["0"] = 9;
  Start();
  BuyGoldBoxOf(0, 7, 150);
  WaitForAwardList();
  EXPECT_TRUE(CardState::Of(0).isMax);
  EXPECT_EQ(Place(1, "progressLv"), "Maxed");
  EXPECT_EQ(Place(5, "progressLv"), "Maxed");
}

TEST_F(Shop, ABoxWithNothingToDrawTakesNoPayment) {
  // None of these ids can be drawn in a fresh game, so both boxes come out empty.
  constexpr int kFencingCard = 9, kHiddenCard = 28, kNoCard = 99;
  Start();
  Box(BoxType::Wood).CardID = {kHiddenCard, kNoCard};
  BuyGoldBoxOf(kFencingCard, 5, 10);
  Tap("Shop/box1BtnAd");
  Wait(1);
  EXPECT_FALSE(IsShown("Shop/uiBox"));
  // The helper gave exactly one box's price, so an unchanged amount proves that nothing was taken.
  // The wood box likewise costs neither a video nor one of the day's boxes.
  EXPECT_EQ(Saved().Common.diamond, Content().Treasurecost);
  EXPECT_EQ(ShopBoxes::WoodBoxesLeft(), Content().Adboxlimit);
  EXPECT_THAT(HostCalls("ShowReward"), testing::IsEmpty());
}

TEST_F(Shop, WoodBoxesTakeAVideoEachUpToTheDaysLimitWhichRenewsAtMidnight) {
  // Starts 100 seconds before midnight, and the last check waits up to 100 for the button to
  // return with the new day.
  StartJustBeforeMidnight(100);
  OpenShop();
  // A failed video gives no cards and uses up no box: the loop below still begins with the full
  // daily number.
  Game().SetVideoMode(VideoMode::Fail);
  Tap("Shop/box1BtnAd");
  Wait(1);
  EXPECT_EQ(TotalCardExp(), 0);

  Game().SetVideoMode(VideoMode::Succeed);
  for (int left = Content().Adboxlimit; left > 0; --left) {
    EXPECT_EQ(TextOf("Shop/box1DescText"), fmt::format("Left today: {}", left));
    Tap("Shop/box1BtnAd");
    FinishReveal();
  }
  EXPECT_EQ(TotalCardExp(), Content().Adboxlimit * WorthOf(BoxType::Wood));
  EXPECT_EQ(std::ssize(AnalyticsEvents("MainBox")), Content().Adboxlimit);
  EXPECT_EQ(std::ranges::count(AnalyticsEvents("gt_ad_show"), R"({"boxtype":"wood"})"), Content().Adboxlimit);
  EXPECT_TRUE(IsShown("Shop/box1BtnNo"));
  EXPECT_FALSE(IsShown("Shop/box1BtnAd"));
  EXPECT_TRUE(WaitUntil([] { return IsShown("Shop/box1BtnAd"); }, 100));
}

TEST_F(Shop, TheTutorialsBoxIsFreeEvenWhenTheDaysBoxesAreUsedUp) {
  Stored().SevenActivity.IsOpen = true;
  Start();
  // Uses up the day's boxes before the shop opens, so the free button can only come from the
  // tutorial's flag.
  Saved().Day.Set("Game_FreeBoxNum", Content().Adboxlimit);
  *ShopForm::isGuideFree = true;
  OpenShop();
  Tap("Shop/box1BtnFree");
  FinishReveal();
  EXPECT_EQ(TotalCardExp(), WorthOf(BoxType::Wood));
  EXPECT_THAT(HostCalls("ShowReward"), testing::IsEmpty());
  // The activity counts the free box as one video watched, though none was requested from the
  // host.
  EXPECT_EQ(Saved().SevenActivity.WatchADCount, 1);
  EXPECT_TRUE(IsShown("Shop/box1BtnNo"));
}

TEST_F(Shop, AGoldItemPaysWhatItShowedAndIsSavedWithItsPrice) {
  Stored().Common.diamond = 70;
  Start();
  const double an_hour = GameEntry::SportsMgr().GetAllMinuteProfit() * 60;
  OpenShop();
  EXPECT_EQ(TextOf("Shop/Gold60/timeText"), "1 hour");
  EXPECT_EQ(TextOf("Shop/Gold240/timeText"), "4 hours");
  EXPECT_EQ(TextOf("Shop/Gold1440/timeText"), "1 day");
  // Raises the profit after the shop has shown its offer. The item must still pay the hour worked
  // out before this change.
  Saved().SecondCommon.upgradeLv["0"] = 10;
  const double before = Saved().Common.goldcoin;
  Tap("Shop/Gold60/button");
  Step(2);
  // The price is 60, so 70 diamonds leave 10.
  EXPECT_THAT(AnalyticsEvents("gt_shop"), testing::ElementsAre(HasSubstr(R"("diamond_left":"10")")));
  Kill();
  StartAsIs();
  EXPECT_EQ(Saved().Common.diamond, 10);
  // Allows a difference of a twentieth of an hour, three minutes of profit, for gold that comes in
  // meanwhile.
  EXPECT_NEAR(Saved().Common.goldcoin, before + an_hour, an_hour / 20);
}

TEST_F(Shop, SellsNoDiamondsWhileAPackThatALayoutHoldsGrantsItsOwn) {
  Start();
  OpenShop();
  Object& shop = *FindActive("Shop");
  // The shop's own layout holds no diamond item, so the pack built below is the one being tested.
  EXPECT_EQ(shop.GetInChildren<ShopDiamondItem>(), nullptr) << "diamonds come from play";

  Object& pack = Templates::BuildSource(R"(
    local ui = require "Kit.ui"
    return ui.column { name = "Pack", components = { { "ShopDiamondItem", diamond = 30 } },
      ui.amount { bind = "diamondText", icon = "diamond" },
      ui.free_button { bind = "button", on = "OnClick" } })",
                                        "Pack");
  pack.SetParent(FindActive("Shop/_scrollRect"));
  Step(2);
  EXPECT_EQ(TextOf("Shop/Pack/diamondText"), "30");
  // Each tap pays 30, and the second makes 60.
  Tap("Shop/Pack/button");
  Tap("Shop/Pack/button");
  EXPECT_EQ(Saved().Common.diamond, 60);
  Kill();
  StartAsIs();
  EXPECT_EQ(Saved().Common.diamond, 60) << "saved at once";
}

TEST_F(Shop, TheCardFormListsTheVenuesCardsAndMarksNewOnesOnce) {
  Stored().SecondCommon.upgradeLv["0"] = 3;
  Stored().SecondCommon.Game_NewShowCards = {0};
  Start();
  Open("HUDPanel/OnClickCardButton", "Card");
  EXPECT_EQ(TextOf("Card/Card0/curTex"), "Archery profit +30%");
  EXPECT_TRUE(IsShown("Card/Card0/newObj"));
  EXPECT_TRUE(IsShown("Card/Card34"));
  EXPECT_FALSE(IsShown("Card/Card1"));
  EXPECT_FALSE(IsShown("Card/Card28"));
  Back();
  Open("HUDPanel/OnClickCardButton", "Card");
  EXPECT_FALSE(IsShown("Card/Card0/newObj"));
}

TEST_F(Shop, TheCardFormRemindsOfTheShopWhileAWoodBoxIsReady) {
  // Opens the card form anew on each call, because the reminder is read from the freshly opened
  // form.
  const auto reminds = [this] {
    Open("HUDPanel/OnClickCardButton", "Card");
    return IsShown("Card/redPoint");
  };
  Start();
  EXPECT_TRUE(reminds());
  Open("Card/OnClickContinueBtn", "Shop");
  Tap("Shop/box1BtnAd");
  FinishReveal();
  Restart();
  EXPECT_FALSE(reminds());
  // Taking a wood box starts a wait of Adboxtime. The reminder is off until that has passed.
  Away(Content().Adboxtime);
  EXPECT_TRUE(ShopBoxes::RedShop());
}

TEST_F(Shop, TheBoxViewShowsThePresentLevelsAtEveryOpening) {
  Start();
  OpenShop();
  // The level is changed while the shop stays open, so the view must read it again at each
  // opening. At level 10 the number gives way to "MAX".
  for (const auto& [level, label] : {std::pair{2, "2"}, {10, "MAX"}}) {
    Saved().SecondCommon.upgradeLv["0"] = level;
    Open("Shop/OnClickBox1View", "BoxCardView");
    EXPECT_EQ(TextOf("BoxCardView/Card0/level"), label);
    Back();
    Wait(0.5);
  }
}

TEST_F(Shop, EveryFormIsReadableInEveryLanguage) {
  const auto check = [this](std::string_view button, std::string_view form) {
    Open(button, form);
    ExpectNoScreenProblems();
  };
  for (const char* language : {"en", "zh-Hans", "zh-Hant", "ja", "ko"}) {
    SCOPED_TRACE(language);
    // Language and diamonds are set before Start, so each language is a full run of the game that
    // has to end with Quit. The 100 diamonds pay for the gold box opened on the way.
    options.language = language;
    Stored().Common.diamond = 100;
    Start();
    check("HUDPanel/OnClickCardButton", "Card");
    check("Card/OnClickContinueBtn", "Shop");
    check("Shop/OnClickBox2View", "BoxCardView");
    Tap("BoxCardView/Header/OnClickCloseButton");
    Tap("Shop/btnGoldBox");
    WaitForAwardList();
    Wait(1);
    ExpectNoScreenProblems();
    FinishReveal();
    Tap("Shop/OnClickClose");
    check("HUDPanel/m_btnTurntable", "Turntable");
    check("Turntable/BtnWatch", "GetSome");
    Quit();
  }
}

}  // namespace
}  // namespace fh
