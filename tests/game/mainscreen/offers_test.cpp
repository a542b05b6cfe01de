/*
 * Plays the main screen's paid offers as a player would: a test starts the game, opens a form from
 * its HUD button, taps the purchase button and then checks settings, forms and host calls. State
 * that must exist at startup goes into Stored() before Start(), while Saved() reads and changes
 * the running game. Most purchases end in ExpectToLast, which repeats one set of expectations
 * after a wait, after a kill and restart, and after a rebirth. Tests also ask for a second grant
 * of something already owned and expect a refusal. The old-price text is tested on its own,
 * without a running game.
 */
#include "game/mainscreen/offers/offers.h"

#include "engine/audio/audio.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/player_data.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/tables/reward_rows.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/game_test.h"
#include "game/mainscreen/ads/profit_multiple.h"
#include "game/mainscreen/offers/gold_statue.h"
#include "game/mainscreen/offers/growth_gifts.h"
#include "game/mainscreen/offers/perk_forms.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/taps/event_system_component.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/progression/offline/offline_mgr_component.h"
#include "game/progression/rebirth/rebron_mgr_component.h"
#include "game/venue/customers/customer_mgr_component.h"
#include "game/venue/gates/gate_mgr_component.h"

namespace fh {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class OfferForms : public GameTest {
 protected:
  OfferForms() { options.fps = 20; }

  static SettingMgrComponent& Saved() { return GameEntry::SettingMgr(); }
  static const DRContent& Content() { return GameEntry::DataTableMgr().DrContent(); }
  static bool IsEnabled(std::string_view path) {
    return RequireActive(path).Require<Button>().IsInteractable();
  }

  // Also checks the freshly opened form for screen problems, so callers get that check for each
  // form they open this way.
  void Open(std::string_view button, std::string_view form) {
    Tap(fmt::format("HUDPanel/{}", button));
    ASSERT_TRUE(WaitForForm(form));
    ExpectNoScreenProblems();
  }

  // Now, after a game that ends without warning, and after a rebirth.
  void ExpectToLast(const std::function<void()>& check) {
    // The check runs three times against the same saved game, so whatever it calls must be
    // repeatable. A grant tried inside it has to be refused each time, or the diamond totals would
    // grow from one run to the next.
    Wait(2);
    check();
    Kill();
    Start();
    Wait(1);
    check();
    // The level is raised by hand before Rebron runs. The callback writes to a local variable, so
    // the wait below must see it set before this helper goes on to the last check.
    ++Saved().Common.RebronLv;
    bool is_reborn = false;
    GameEntry::RebronMgr().Rebron([&] { is_reborn = true; });
    ASSERT_TRUE(WaitUntil([&] { return is_reborn; }));
    Wait(1);
    check();
  }
};

TEST_F(OfferForms, TheManagerLengthensThePaidAbsence) {
  Start();
  Open("OnClickManagerBtn", "OfflineVipPanel");
  Tap("OfflineVipPanel/m_PurchaseBtn");
  EXPECT_FALSE(IsEnabled("OfflineVipPanel/m_PurchaseBtn"));
  // Asserted rather than expected, because the next line reads element 0 of the list.
  ASSERT_EQ(HostCalls("VXEventAdjust").size(), 1u);
  EXPECT_EQ(HostCalls("VXEventAdjust")[0].args.at(0), "DORVGuideFinish");
  Tap("OfflineVipPanel/m_CloseBtn");
  ExpectToLast([] { EXPECT_TRUE(Saved().Common.offlineVip); });
  // A whole day away is counted as exactly kVipLimitSeconds, which shows that the longer limit
  // applies and that it is still a limit.
  Away(TimeUtility::kDaySeconds);
  EXPECT_EQ(GameEntry::OfflineMgr().GetData()->OfflineTime, OfflineMgrComponent::kVipLimitSeconds);
}

TEST_F(OfferForms, TheStatueDoublesProfitIsUnveiledAndAnswersATap) {
  Start();
  // Read before the purchase, so that the later check can ask for exactly twice this value
  // whatever the multiple was.
  const float plain = ProfitMultiple::GetProfitExtraMultiple();
  Open("m_SpecialDiscountBtn", "SpecialDiscountPanel");
  Tap("SpecialDiscountPanel/_btn");
  Tap("SpecialDiscountPanel/OnClickClose");
  ASSERT_TRUE(WaitUntil(GoldStatue::IsShowing));
  // During the showing the statue itself is still hidden and taps are switched off. A second and a
  // half later the showing is over and the camera has the statue in view.
  EXPECT_FALSE(IsShown("GoldStatue/showObj"));
  EXPECT_FALSE(EventSystemComponent::Instance()->Active());
  Wait(1.5);
  EXPECT_FALSE(GoldStatue::IsShowing());
  EXPECT_TRUE(CameraActionMgr::Instance()->IsInView(RequireActive("GoldStatue/showObj").Position()));

  Tap("GoldStatue/showObj");
  ASSERT_TRUE(WaitForForm("SpecialDiscountPanel"));
  EXPECT_FALSE(IsEnabled("SpecialDiscountPanel/_btn"));
  EXPECT_FALSE(IsShown("SpecialDiscountPanel/_hideObj"));
  // The statue is already owned, so granting it again returns false. The 300 diamonds checked
  // below would reveal a second payment.
  EXPECT_FALSE(Offers::GrantGoldStatue({}));
  Back();
  ExpectToLast([&] {
    EXPECT_EQ(ProfitMultiple::GetProfitExtraMultiple(), 2 * plain);
    EXPECT_EQ(Saved().Common.diamond, 300);
    EXPECT_TRUE(IsShown("GoldStatue/showObj"));
    EXPECT_FALSE(IsShown("HUDPanel/m_SpecialDiscountBtn"));
  });
}

TEST_F(OfferForms, TheFestivalGiftBringsSantaAndGuestsAndOnlyOneMusic) {
  Start();
  // A function rather than a value, so the same reading can be taken before the purchase and in
  // each run of the check. A plain speed of 10 a minute has to become 13.
  const auto guests = [] { return GameEntry::MarketingMgr().GetCustomerMinuteBronSpeedVolume(); };
  const double plain = guests();
  Open("m_SantaClausBtnObj", "SantaClaus");
  Tap("SantaClaus/purchaseBtn");
  Wait(1);
  // Times(1) demands exactly one matching asset, so the tune playing twice over itself fails as
  // well as silence.
  EXPECT_THAT(Audio::PlayingAssets(), Contains(HasSubstr("JingleBells")).Times(1));
  EXPECT_FALSE(GameEntry::CustomerMgr().SantaClausEntity) << "not until the form closes";
  Tap("SantaClaus/OnClickCloseBtn");
  ExpectToLast([&] {
    EXPECT_NEAR(guests(), 1.3 * plain, 0.01);
    EXPECT_EQ(Saved().Common.diamond, 200);
    EXPECT_TRUE(GameEntry::CustomerMgr().SantaClausEntity);
    EXPECT_FALSE(IsShown("HUDPanel/m_SantaClausBtnObj"));
  });

  // Once the gift is owned, a form opened directly is gone again within a second, and the camera
  // manager's input count must be back at 0 so that nothing stays held by it.
  OpenUIForm(UIFormId::SantaClaus);
  Wait(1);
  EXPECT_FALSE(FindUIForm(UIFormId::SantaClaus));
  EXPECT_EQ(CameraActionMgr::Instance()->CanInputCount(), 0);
}

TEST(OldPrice, IsWhatTheDiscountWasTakenFrom) {
  // The price is taken as 40% of the old one: 1.20 / 0.4 = 3.00, with the currency text in front
  // kept. For "$2 only" just the "$" comes back, and a text without a number gives an empty
  // string.
  EXPECT_EQ(SantaClausForm::GetOldPriceStr("US$1.20"), "US$3.00");
  EXPECT_EQ(SantaClausForm::GetOldPriceStr("$2 only"), "$");
  EXPECT_EQ(SantaClausForm::GetOldPriceStr("Free"), "");
}

TEST_F(OfferForms, TheStarterPackPopsUpCountsDownAcrossRestartsAndCanBeTakenLate) {
  // Set before Start, because the pack and the sign-in form come up by themselves as the game
  // begins.
  showsWelcomeForms = true;
  Stored().SportGroup.m_OpenedSports.push_back(SportEnum::Basketball);
  Start();
  ASSERT_TRUE(WaitForForm("ChuangYe"));
  ExpectNoScreenProblems();
  EXPECT_THAT(TextOf("ChuangYe/m_reward1"), HasSubstr(" 20% "));
  Tap("ChuangYe/BtnClose");
  ASSERT_TRUE(WaitForForm("Sign"));
  Tap("Sign/OnClickClose");
  Wait(0.5);
  Tap("HUDPanel/m_ChuangYeObj");
  ASSERT_TRUE(WaitForForm("ChuangYe")) << "again from its button";
  // The pack lasts 48 hours. After 47 hours away, plus the seconds already played, a little under
  // one hour is left, which reads as 00:59 and some seconds.
  Restart(47 * TimeUtility::kHourSeconds);
  ASSERT_TRUE(WaitForForm("OfflinePanel"));
  Wait(2);
  EXPECT_FALSE(IsShown("ChuangYe")) << "the pack waits for the profit of the time away";
  Tap("OfflinePanel/m_GetBtn");
  ASSERT_TRUE(WaitForForm("ChuangYe"));
  EXPECT_THAT(TextOf("ChuangYe/timeLast"), HasSubstr("00:59:"));
  // One more hour outlasts the 59 minutes that were left. The text changes, yet the purchase
  // button below still works.
  Away(TimeUtility::kHourSeconds);
  Step(2);
  EXPECT_THAT(TextOf("ChuangYe/timeLast"), HasSubstr("Time is up"));

  const double gold = Saved().Common.goldcoin;
  const double plain = GameEntry::GateMgr().GetMinVolume(1);
  Tap("ChuangYe/BtnWatch");
  // At least this much, since gold from other sources may arrive in the same moment.
  EXPECT_GE(Saved().Common.goldcoin, gold + Content().NewComingCash);
  // Switched off before the restarts inside ExpectToLast, so the forms of a new start don't come
  // up over the checks.
  showsWelcomeForms = false;
  ExpectToLast([&] {
    EXPECT_NEAR(GameEntry::GateMgr().GetMinVolume(1), plain * (1 + Content().NewComingGateUp), 0.01);
    EXPECT_EQ(Saved().Common.diamond, Content().NewComingDim);
    EXPECT_TRUE(Saved().Common.HasChuangYe && PlayerData::Data().ChuangYeLiBao);
    EXPECT_TRUE(GameEntry::CustomerMgr().TarvoStarEntity);
    EXPECT_FALSE(IsShown("ChuangYe"));
  });
}

// The parameter says whether ads were already removed before the bundle is bought: true gives the
// smaller bundle, false the full one.
class Bundles : public OfferForms, public testing::WithParamInterface<bool> {};

TEST_P(Bundles, GiveAllThreePerksAndFewerDiamondsOnceAdsAreRemoved) {
  const bool is_smaller = GetParam();
  Stored().ADSetting.IsRemovedAD = is_smaller;
  Stored().Sign.LoginDays = is_smaller ? 2 : 1;
  Start();
  Open("m_btnOnePlus", "OnePlus");
  EXPECT_EQ(IsShown("OnePlus/objAds"), !is_smaller);
  Tap("OnePlus/m_PurchaseBtn");
  EXPECT_FALSE(IsEnabled("OnePlus/m_PurchaseBtn"));
  // With the bundle owned, granting what is on offer must fail, so the diamonds checked below are
  // those of one purchase.
  EXPECT_FALSE(Offers::GrantBundle(Offers::BundleOnOffer()));
  Tap("OnePlus/BtnClose");
  ExpectToLast([&] {
    const CommonSetting& common = Saved().Common;
    EXPECT_EQ(common.diamond, is_smaller ? Content().Adrecommend : Content().Freerecommend);
    // Comparing pairs checks both flags at once: true expects (true, false) and false expects
    // (false, true), so a purchase must mark its own bundle and leave the other alone.
    EXPECT_EQ(std::pair(common.IsRec2, common.IsRec3), std::pair(is_smaller, !is_smaller));
    EXPECT_TRUE(common.offlineVip && common.IsSpecialDiscount && Saved().ADSetting.IsRemovedAD);
    EXPECT_FALSE(IsShown("HUDPanel/m_btnOnePlus") || IsShown("HUDPanel/m_SpecialDiscountBtn"));
  });
}

INSTANTIATE_TEST_SUITE_P(OfferForms, Bundles, testing::Bool());

TEST_F(OfferForms, EachGrowthGiftPaysOnceACoachOrElseDiamonds) {
  Stored().SportGroup.m_OpenedSports.push_back(SportEnum::Basketball);
  // The archery coach is owned from the start, so the first gift pays diamonds in its place.
  // Basketball is open but has no coach yet, so the second gift gives that coach.
  Stored().ArrowCoach.m_TimeImproveLv = 1;
  Start();
  Open("m_GrowGiftBtn", "GrowGift");
  EXPECT_FALSE(IsEnabled("GrowGift/claimBtn"));
  Tap("GrowGift/purchaseBtn");
  Tap("GrowGift/claimBtn");
  EXPECT_EQ(TextOf("GrowGift/descTxt"), "Basketball Coach") << "the claimed row has gone to the end";
  Tap("GrowGift/claimBtn");
  ASSERT_TRUE(WaitForForm("MultiSportUpgradePanel"));
  EXPECT_EQ(Saved().BasketballCoach.m_TimeImproveLv, 1);
  Back();

  Open("m_GrowGiftBtn", "GrowGift");
  // Baseball has not been opened, so its row offers a way to the place where that is done instead
  // of a claim.
  EXPECT_EQ(TextOf("GrowGift/descTxt"), "Baseball Coach");
  Tap("GrowGift/gotoBtn");
  ASSERT_TRUE(WaitForForm("Administration"));
  Back();
  ExpectToLast([] {
    // Goes through the whole table: gifts 1 and 2 are already paid and the others can't be claimed
    // yet, so each call must give Nothing, after the rebirth too.
    for (const DRGrowGift& gift : Table<DRGrowGift>())
      EXPECT_EQ(GrowthGifts::Claim(gift, {}), GrowthGifts::Prize::Nothing);
    EXPECT_TRUE(Saved().GrowGift.IsPurchased);
    EXPECT_THAT(Saved().GrowGift.ClaimedIds, ElementsAre(1, 2));
    // The total equals gift 1 alone, because gift 2 was paid as a coach.
    EXPECT_EQ(Saved().Common.diamond, Table<DRGrowGift>().GetDataRow(1)->DiamondAmount);
  });
}

TEST_F(OfferForms, TheMembershipsDiamondsComeOnceADayAndItsButtonReturnsAtMidnight) {
  Start();
  Open("m_SubsObj", "Sub");
  Tap("Sub/btnBuy");
  EXPECT_FALSE(IsEnabled("Sub/btnBuy"));
  Back();
  ExpectToLast([] {
    // All three runs of the check fall on the day of purchase, so the daily diamonds are refused
    // each time and the total stays at one day's worth.
    EXPECT_FALSE(Offers::GrantMembershipDiamonds({}));
    EXPECT_EQ(Saved().Common.diamond, Content().Vipgem);
  });
  EXPECT_FALSE(IsShown("HUDPanel/m_SubsObj"));

  // One second past midnight is enough for a new day, and the button must be back for a second
  // payment.
  Away(TimeUtility::GetTodayLeftSeconds() + 1);
  ASSERT_TRUE(WaitForForm("OfflinePanel"));
  Back();
  Open("m_SubsObj", "Sub");
  Tap("Sub/btnBuy");
  EXPECT_EQ(Saved().Common.diamond, 2 * Content().Vipgem);
}

}  // namespace
}  // namespace fh
