// Cards, marketing and rebirth: the factors that the other formulas are built from.
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/second_common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/game_test.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/progression/offline/offline_mgr_component.h"
#include "game/progression/rebirth/rebron_item.h"
#include "game/progression/rebirth/rebron_mgr_component.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/gates/gate_mgr_component.h"
#include "game/venue/investor/investor_mgr_component.h"
#include "game/venue/spectators/spectator_mgr_component.h"

namespace fh {
namespace {

using Cards = GameTest;
using Marketing = GameTest;
using Rebirth = GameTest;

// The row is dereferenced unchecked, so the id must be in the table. The unknown 999 used below
// goes to the card manager alone.
const DRCardInfo& Card(int id) { return *Table<DRCardInfo>().GetDataRow(id); }

TEST_F(Cards, ExperienceBuysEveryLevelThatItCoversAndKeepsTheRest) {
  Start();
  auto& cards = GameEntry::CardMgr();
  const int id = CardId::SportProfit(SportEnum::Basketball);
  const std::vector<int>& needed = Card(1).NeedExp;

  // One point short of the first level: nothing is bought, but the points are kept for the next
  // call.
  EXPECT_FALSE(cards.SetUpgradeExp(id, needed[0] - 1));
  EXPECT_EQ(cards.GetEffectCoefficient(id), 0);
  // The 1 completes the first level, needed[1] pays for the second, and 3 are left towards the
  // third. That gives two levels' reward and a progress of 3 / needed[2].
  EXPECT_TRUE(cards.SetUpgradeExp(id, 1 + needed[1] + 3));
  EXPECT_EQ(cards.GetEffectCoefficient4SportProfit(SportEnum::Basketball), 2 * Card(1).RewardNum);
  EXPECT_EQ(cards.GetEffectCoefficient4SportTime(SportEnum::Basketball), 0);
  EXPECT_FLOAT_EQ(cards.GetUpgradeProgress(id), 3.f / needed[2]);

  // An id without a card is refused and has no effect, however much experience comes with it.
  EXPECT_FALSE(cards.SetUpgradeExp(999, 1000));
  EXPECT_EQ(cards.GetEffectCoefficient(999), 0);
}

TEST_F(Cards, NoneEverCountsForMoreThanTheCap) {
  // Levels are stored under the card's id as text. A stored level above the cap is limited when
  // the effect is worked out, so an odd save cannot inflate it.
  Stored().SecondCommon.upgradeLv["33"] = 5000;
  Start();
  auto& cards = GameEntry::CardMgr();
  EXPECT_EQ(cards.GetEffectCoefficient(33), cards.GetMaxLevel() * Card(33).RewardNum);

  EXPECT_TRUE(cards.SetUpgradeExp(0, 1'000'000));
  // What remains after the last level stays on the card. At the cap neither more experience nor a
  // direct upgrade may change the level or this remainder, and progress reads as full.
  const int left_over = cards.GetExp(0);
  EXPECT_FALSE(cards.SetUpgradeExp(0, 1'000'000));
  cards.SetUpgrade(0);
  EXPECT_EQ(GameEntry::SettingMgr().SecondCommon.GetupgradeLv("0"), cards.GetMaxLevel());
  EXPECT_EQ(cards.GetExp(0), left_over);
  EXPECT_EQ(cards.GetUpgradeProgress(0), 1);
}

TEST_F(Cards, EachBonusReachesItsFormula) {
  Stored().Common.RebronLv = 7;
  Stored().SportGroup.m_OpenedSports.assign(kAllSports.begin(), kAllSports.end());
  Start();
  auto& cards = GameEntry::CardMgr();
  auto& sports = GameEntry::SportsMgr();
  auto& marketing = GameEntry::MarketingMgr();
  // What one level of the card does to a figure, in the unit of the card's text.
  const auto expect = [&](int id, auto change, const std::function<double()>& figure) {
    const double before = figure();
    cards.SetUpgrade(id);
    EXPECT_NEAR(change(before, figure()), Card(id).RewardNum, 0.01) << "card " << id;
  };
  const auto more = [](double before, double after) { return 100 * (after / before - 1); };
  // For figures that a card lowers: from 100 to 80, more gives -20 and this gives 20, which
  // compares with the card's positive reward.
  const auto less = [&](double before, double after) { return -more(before, after); };
  // These figures are in seconds, while the reward on the card counts minutes.
  const auto minutes = [](double before, double after) { return (after - before) / 60; };

  // The ids follow from the sport's number: sport 2 has profit card 1 and time card 11.
  for (const SportEnum sport : kAllSports) {
    // Only a sport that stands in the venue has a profit.
    if (sports.GetSport(sport))
      expect(SportNumber(sport) - 1, more, [&] { return sports.GetOneProfit(sport); });
    expect(SportNumber(sport) + 9, less, [&] { return sports.GetTimeFactor(sport); });
  }
  expect(20, minutes, [] { return GameEntry::OfflineMgr().GetLimitSeconds(false); });
  // Without an absence there would be no offline profit, and the ratio in the next line would
  // divide by zero.
  GameEntry::SettingMgr().Common.lastGameTime -= 1000;
  expect(21, more, [] { return GameEntry::OfflineMgr().GetData()->OfflineProfit; });
  expect(22, minutes, [] { return GameEntry::AdMgr().GrantSeconds(); });
  expect(23, minutes, [] { return GameEntry::AdMgr().LimitSeconds(); });
  expect(25, more, [] { return GameEntry::SpectatorMgr().PayTap({}); });
  expect(27, more, [&] { return marketing.GetCustomerMinuteBronSpeedVolume(); });
  // The investor's gold takes the same card, which now stands at one level.
  const double gold = GameEntry::SettingMgr().Common.goldcoin;
  InvestorMgrComponent::TakeOffer(gold, {});
  // The wallet holds the old gold plus the offer raised by the card. With 100 gold and a reward of
  // 10 that is 100 + 110 = 210, and 2.1 - 2 leaves the 0.1 of the card.
  EXPECT_NEAR(GameEntry::SettingMgr().Common.goldcoin / gold - 2, Card(27).RewardNum / 100.0, 1e-4);
  expect(29, more, [] { return GameEntry::RebronMgr().GetBronLvCoefficient(); });
  expect(30, more, [] { return GameEntry::GateMgr().GetMinAllVolume(); });
  expect(31, less, [&] { return marketing.GetActivityOpenPrice(static_cast<MarketingEnum>(1)); });
  expect(33, less, [&] { return sports.GetUpgradePrice(SportEnum::Arrow); });
  expect(34, less, [] { return RebronItem::RebornPrice(2); });
}

TEST_F(Marketing, TheRateTakesEveryBonusAndDoublesInTheOpeningRush) {
  Stored().Common.HasSantaClaus = Stored().Sign.IsDouble = true;
  Stored().SecondCommon.upgradeLv["27"] = 2;
  Stored().Marketing.m_Lv = 3;
  Start();
  // The factors multiply: the effect of level 3, 1.3 for each of the two flags, and two levels of
  // card 27. Despite its name, IsDouble counts 1.3 here; the doubling checked below comes from the
  // opening rush.
  const float rate =
      Table<DRMarketingData>().GetDataRow(3)->Effect * 1.3f * 1.3f * (1 + 2 * Card(27).RewardNum / 100.f);
  EXPECT_FLOAT_EQ(GameEntry::MarketingMgr().GetCustomerMinuteBronSpeedVolume(), 2 * rate);
  // One second past FastAtmosphere, when the rush is over and the plain rate is left.
  Wait(GameEntry::DataTableMgr().DrContent().FastAtmosphere + 1);
  EXPECT_FLOAT_EQ(GameEntry::MarketingMgr().GetCustomerMinuteBronSpeedVolume(), rate);
}

TEST_F(Marketing, LevelsAreBoughtUpToTheLastAndNoFurther) {
  Start();
  auto& marketing = GameEntry::MarketingMgr();
  auto& settings = GameEntry::SettingMgr();
  // One coin short must fail. Adding that coin makes the price exact, which is enough and leaves
  // nothing.
  settings.Common.goldcoin = marketing.GetUpgradePrice() - 1;
  EXPECT_FALSE(marketing.BuyLevel());
  settings.Common.goldcoin += 1;
  EXPECT_TRUE(marketing.BuyLevel());
  EXPECT_EQ(settings.Common.goldcoin, 0);

  // Far more than any level costs, so the loop below can end only at the last level.
  settings.Common.goldcoin = 1e200;
  while (marketing.BuyLevel()) continue;
  EXPECT_EQ(settings.Marketing.m_Lv, marketing.GetMaxLv());
}

TEST_F(Marketing, OneActivityRunsAtATimeBringsCustomersAndEndsWhileTheGameIsClosed) {
  Stored().Common.goldcoin = 1e12;
  // Has to be open for the purchase below to count towards MarketingCount.
  Stored().SevenActivity.IsOpen = true;
  Start();
  auto& marketing = GameEntry::MarketingMgr();
  const DRMarketingActivityData radio = *Table<DRMarketingActivityData>().GetDataRow(2);
  const float rate = marketing.GetCustomerMinuteBronSpeedVolume();

  EXPECT_FALSE(marketing.BuyActivity(MarketingEnum::None));
  ASSERT_TRUE(marketing.BuyActivity(MarketingEnum::Radio));
  // Refused although there is gold enough, because the radio is still running.
  EXPECT_FALSE(marketing.BuyActivity(MarketingEnum::Press));
  EXPECT_EQ(GameEntry::SettingMgr().Common.goldcoin,
            std::nearbyint(1e12 - marketing.GetActivityOpenPrice(MarketingEnum::Radio)));
  EXPECT_EQ(GameEntry::SettingMgr().SevenActivity.MarketingCount, 1);
  EXPECT_FLOAT_EQ(marketing.GetCustomerMinuteBronSpeedVolume(), rate * (1 + radio.Effect / 100.f));

  // Time is in minutes and Restart takes the seconds spent away. The first absence ends 30 seconds
  // before the activity does, and the second uses up the rest. The manager is fetched anew after
  // each restart.
  Restart(radio.Time * 60 - 30);
  EXPECT_EQ(GameEntry::MarketingMgr().GetActivityEnum(), MarketingEnum::Radio);
  Restart(30);
  EXPECT_EQ(GameEntry::MarketingMgr().GetActivityEnum(), MarketingEnum::None);
}

TEST_F(Rebirth, CardsRaiseItsFactorAndLowerItsPrice) {
  Stored().Common.RebronLv = 2;
  // Card 29 raises the factor and card 34 lowers the price, each by its reward times its level: at
  // a reward of 2, five levels would take 10 percent off.
  Stored().SecondCommon.upgradeLv = {{"29", 4}, {"34", 5}};
  Start();
  const auto& levels = Table<DRRebronData>();
  auto& rebirth = GameEntry::RebronMgr();
  EXPECT_FLOAT_EQ(rebirth.GetBronLvCoefficient(),
                  levels.GetDataRow(2)->TotalMultiple * (1 + 4 * Card(29).RewardNum / 100.0));
  // Two discounts apply one after the other: the card's, and then Vipspeed as a further
  // percentage.
  const double price = RebronItem::RebornPrice(3);
  EXPECT_FLOAT_EQ(price, levels.GetDataRow(3)->Price * (1 - 5 * Card(34).RewardNum / 100.0) *
                             (1 - GameEntry::DataTableMgr().DrContent().Vipspeed / 100.0));

  CommonSetting& common = GameEntry::SettingMgr().Common;
  common.goldcoin = price * 0.99;
  EXPECT_FALSE(rebirth.CanAffordNextLevel());
  common.goldcoin = price;
  EXPECT_TRUE(rebirth.CanAffordNextLevel());
  common.goldcoin = 1e200;
  common.RebronLv = rebirth.GetMaxLv();
  // At the last level there is nothing left to buy, so even a huge sum must not count as enough.
  EXPECT_FALSE(rebirth.CanAffordNextLevel());
}

}  // namespace
}  // namespace fh
