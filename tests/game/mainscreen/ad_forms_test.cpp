/*
 * Drives the double-income ad and the removal of ads through the game's own forms, then checks the
 * settings, the profit multiplier, the analytics and the calls to the host. Saved data is altered
 * through Stored before Start, and live state is read through GameEntry after it. A grant is
 * measured by the seconds left, which run down while a test waits, so those checks carry a
 * tolerance.
 */
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/second_common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/game_test.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/mainscreen/ads/profit_multiple.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {
namespace {

class DoubleIncome : public GameTest {
 protected:
  void OpenForm() {
    Tap("HUDPanel/m_ADBtn");
    ASSERT_TRUE(WaitForForm("ADPanel"));
  }

  // Declines the offer that every third video brings up.
  void Boost() {
    Tap("ADPanel/_btn");
    Wait(1);
    if (IsShown("RemoveAD")) Tap("RemoveAD/OnClickClose");
    Wait(0.5);
  }

  static const DRContent& Content() { return GameEntry::DataTableMgr().DrContent(); }
};

using RemoveAds = GameTest;

TEST_F(DoubleIncome, SixVideosADayBankTimeAndTheLastPaysDiamonds) {
  Start();
  const float plain = ProfitMultiple::GetProfitExtraMultiple();
  OpenForm();
  // A failed video must bank no time, so the loop below starts from zero.
  Game().SetVideoMode(VideoMode::Fail);
  Boost();
  EXPECT_EQ(GameEntry::AdMgr().LeftSeconds(), 0);

  Game().SetVideoMode(VideoMode::Succeed);
  for (int grant = 1; grant <= 6; ++grant) {
    // Read before each grant, this shows that the first five pay no diamonds and that all 80 come
    // with the sixth.
    EXPECT_EQ(GameEntry::SettingMgr().Common.diamond, 0);
    Boost();
    // Grants add up until Viplimit caps them: with a Viptime of 100 and a limit of 250, the third
    // would read 250, not 300. The tolerance covers the seconds that Boost itself waits, at least
    // 1.5 a grant.
    EXPECT_NEAR(GameEntry::AdMgr().LeftSeconds(), std::min(grant * Content().Viptime, Content().Viplimit),
                20);
  }
  EXPECT_EQ(ProfitMultiple::GetProfitExtraMultiple(), 2 * plain);
  EXPECT_EQ(GameEntry::SettingMgr().Common.diamond, 80);
  EXPECT_THAT(AnalyticsEvents("gt_get_item"),
              testing::ElementsAre(R"({"method":"online","item_num":"80","item_left":"80"})"));
  EXPECT_FALSE(IsShown("ADPanel/_btn"));
  EXPECT_TRUE(IsShown("ADPanel/_nextTimeText"));

  // One second past midnight, the day's count starts afresh and the banked time has run out.
  Away(TimeUtility::GetTodayLeftSeconds() + 1);
  Step(2);
  EXPECT_EQ(ProfitMultiple::GetProfitExtraMultiple(), plain);
  Boost();
  EXPECT_NEAR(GameEntry::AdMgr().LeftSeconds(), Content().Viptime, 5) << "an ended one starts from now";
}

TEST_F(DoubleIncome, ItNeverRunsFurtherAheadThanTheLimitWhichCardsRaise) {
  Stored().SecondCommon.upgradeLv["23"] = 1;
  Start();
  for (int grant = 0; grant < 100; ++grant) GameEntry::AdMgr().AddADCount();
  // No frame is stepped between the last grant and this reading, which is why a millisecond of
  // tolerance is enough.
  const double banked = GameEntry::SettingMgr().ADSetting.dueTime - TimeUtility::Current();
  EXPECT_NEAR(banked, GameEntry::AdMgr().LimitSeconds(), 1e-3);
  EXPECT_GT(banked, Content().Viplimit);
}

TEST_F(DoubleIncome, ItMultipliesWithThePerksUnlessItIsIgnored) {
  Stored().Common.IsSpecialDiscount = Stored().Sign.IsDouble = true;
  Start();
  GameEntry::AdMgr().AddADCount();
  // Vipprotime is a percentage: 20 would give 1.2, and so 4.8 without the ad and 9.6 with it.
  const float membership = 1 + Content().Vipprotime / 100.f;
  {
    // The ad is left out only while this object lives, so the closing brace must come before the
    // second check.
    const ProfitMultiple::IngoreDoubleAd ignored;
    EXPECT_FLOAT_EQ(ProfitMultiple::GetProfitExtraMultiple(), 4 * membership);
  }
  EXPECT_FLOAT_EQ(ProfitMultiple::GetProfitExtraMultiple(), 8 * membership);
}

TEST_F(DoubleIncome, TheTutorialsGrantIsFreeOnceAndComesWithGold) {
  Start();
  GuideSetting& guide = GameEntry::SettingMgr().Guide;
  // The guide has to stand at this step before the form opens for _btn2 to be on offer.
  guide.IsADDouble = true;
  guide.GuideId = 9;
  guide.GuideStepIndex = 1;
  OpenForm();
  const double gold = GameEntry::SettingMgr().Common.goldcoin;
  Tap("ADPanel/_btn2");
  Step(2);
  EXPECT_TRUE(GameEntry::AdMgr().IsDoubleAdTime());
  // Ordinary income may arrive during the two steps, so the gain is checked as a minimum, with one
  // coin allowed for rounding.
  EXPECT_GE(GameEntry::SettingMgr().Common.goldcoin - gold,
            GameEntry::SportsMgr().GetAllMinuteProfit() * Content().IntroductoryRewards - 1);
  EXPECT_EQ(GameEntry::SettingMgr().ADSetting.watchedAd, 0);
  EXPECT_TRUE(IsShown("ADPanel/_btn"));
  EXPECT_FALSE(IsShown("ADPanel/_btn2"));
}

TEST_F(RemoveAds, TheOfferIsTakenOnceAndSavedAtOnce) {
  Start();
  Tap("HUDPanel/OnClickRemoveADBtn");
  Tap("RemoveAD/_btn");
  EXPECT_TRUE(IsShown("RemoveAD/m_DisableText"));
  Tap("RemoveAD/OnClickClose");
  // Stops the test here if the call is absent, since the next line reads element 0.
  ASSERT_EQ(HostCalls("VXEventAdjust").size(), 1u);
  EXPECT_EQ(HostCalls("VXEventAdjust")[0].args.at(0), "DORVVideolow");
  Kill();
  EXPECT_TRUE(Stored().ADSetting.IsRemovedAD);
}

TEST_F(DoubleIncome, WithAdsRemovedItIsStillOfferedAndGrantsWithoutAVideo) {
  Stored().ADSetting.IsRemovedAD = true;
  Start();
  OpenForm();
  EXPECT_FALSE(IsShown("ADPanel/_btn"));
  Tap("ADPanel/_btn2");
  Step(2);
  EXPECT_NEAR(GameEntry::AdMgr().LeftSeconds(), Content().Viptime, 5);
  EXPECT_EQ(GameEntry::SettingMgr().ADSetting.adCount, 1);
  EXPECT_TRUE(HostCalls("ShowReward").empty());
  // Unlike the tutorial's grant, this one does not hand over to _btn afterwards.
  EXPECT_TRUE(IsShown("ADPanel/_btn2")) << "the next grant is free too";
}

}  // namespace
}  // namespace fh
