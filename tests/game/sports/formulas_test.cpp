#include "game/foundation/settings/second_common_setting.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/tables/content_row.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/sports/sports_test.h"
#include "game/venue/gates/gate_mgr_component.h"

namespace fh {
namespace {

class SportFormulas : public SportsTest {
 protected:
  static void GiveCard(int card, int percent) {
    Edit(Table<DRCardInfo>().GetDataRow(card)).RewardNum = percent;
    GameEntry::SettingMgr().SecondCommon.upgradeLv[std::to_string(card)] = 1;
  }

  // 10 x 2 for the stage x 1.5 x 2 for the coaches x 1.1 for the card: 66 a customer, at five places.
  static void MakeItPay66(SportEnum sport) {
    Edit(&Tables().DrContent()).Vipprotime = 0;
    Edit(Tables().GetDRSportBase(sport)).BaseProduction = 10;
    Edit(Tables().GetDRSportStage(sport)).TotalMultiple = 2;
    Edit(Tables().GetSportProfitCoach(sport)).Effect = 50;
    GameEntry::SettingMgr().GetCoachSetting(sport)->m_TimeImproveLv = 1;
    GiveCard(CardId::SportProfit(sport), 10);
    Sport(sport).GetSetting().m_SportNum = 5;
  }
};

TEST_F(SportFormulas, EveryFactorCountsOnceAndAGroupsMinuteIncludesItsPauses) {
  StartWithBasketball(1);
  MakeItPay66(SportEnum::Arrow);
  MakeItPay66(SportEnum::Basketball);
  Edit(Tables().GetDRSportTime(SportEnum::Arrow)).Time = 6;
  Edit(Tables().GetMulSportTime(SportEnum::Basketball)).Time = 20;
  Edit(Tables().GetMulSportTime(SportEnum::Basketball)).IntervalTime = 10;

  EXPECT_NEAR(Sports().GetOneProfit(SportEnum::Arrow), 66, 1e-4);
  EXPECT_NEAR(Sports().GetSportMinuteProfit(SportEnum::Arrow), 3300, 1e-3);
  EXPECT_NEAR(Sports().GetSportMinuteProfit(SportEnum::Basketball), 660, 1e-3);
  EXPECT_EQ(Sports().GetAllMinuteProfit(), std::nearbyint(3960 + GateMgr().GetTicketMinuteProfit()));
  EXPECT_FLOAT_EQ(Sports().GetCustomerMinuteVolume(SportEnum::Basketball), 10);
}

TEST_F(SportFormulas, TheWholeMinuteRoundsHalfToEven) {
  StartQuiet();
  GameEntry::SettingMgr().GateGroup.openedGates.clear();
  Edit(&Tables().DrContent()).Vipprotime = 0;
  Edit(Tables().GetDRSportTime(SportEnum::Arrow)).Time = 60;
  for (const auto& [exact, rounded] : {std::pair{134.5, 134}, {135.5, 136}}) {
    Edit(Tables().GetDRSportBase(SportEnum::Arrow)).BaseProduction = exact;
    EXPECT_EQ(Sports().GetAllMinuteProfit(), rounded);
  }
  GameEntry::SettingMgr().GateGroup.AddOpenedGate(1);
}

TEST_F(SportFormulas, CardsTakeTheirShareOffTheLevelsPriceAndTheGamesTime) {
  StartQuiet();
  Edit(Tables().GetDRSportBase(SportEnum::Arrow)).UpgradePrice = 1000;
  Edit(Tables().GetDRSportTime(SportEnum::Arrow)).Time = 10;
  GiveCard(CardId::SportLevelPrice, 20);
  GiveCard(CardId::SportTime(SportEnum::Arrow), 30);
  EXPECT_NEAR(Sports().GetUpgradePrice(SportEnum::Arrow), 800, 1e-3);
  EXPECT_FLOAT_EQ(Sport(SportEnum::Arrow).SportTime(), 7);
}

TEST_F(SportFormulas, WhatIsMissingGivesNothingAndNeverAnInfiniteAmount) {
  constexpr SportEnum kArrow = SportEnum::Arrow;
  constexpr int kBeyondTheTable = 999;
  StartQuiet();
  Edit(Tables().GetDRSportTime(kArrow)).Time = 0;
  EXPECT_EQ(Sports().GetSportMinuteProfit(kArrow), 0);
  EXPECT_EQ(Sports().GetCustomerMinuteVolume(kArrow), 0);

  Sport(kArrow).GetSetting().m_TimeLv = kBeyondTheTable;
  GameEntry::SettingMgr().GetCoachSetting(kArrow)->m_ProfitImproveLv = kBeyondTheTable;
  EXPECT_EQ(Sports().GetSportMinuteProfit(kArrow), 0);
  EXPECT_EQ(Sports().GetUpgradeTimePrice(kArrow), 0);
  EXPECT_EQ(Sport(kArrow).SportTime(), 0);
  EXPECT_EQ(Sports().GetCoachProfitCoefficient(kArrow), 1);

  // Bought, but its art has not been built yet.
  GameEntry::SettingMgr().SportGroup.m_OpenedSports.push_back(SportEnum::Basketball);
  EXPECT_EQ(Sports().GetCustomerMinuteVolume(SportEnum::Basketball), 0);
}

}  // namespace
}  // namespace fh
