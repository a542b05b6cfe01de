/*
 * Drives rebirths from the panel, from the preview and straight through the manager, then checks
 * what the venue loses, keeps and saves. The fixture fills a venue with sports and customers,
 * opens the card that is on sale and states what a first-run venue looks like. Values put in
 * Stored() before the start are what the game loads; after it the tests write to the live
 * settings, and the buildings follow once the managers are told to update. The last two tests skip
 * the forms and time the manager's callback while art is still loading or cannot be found.
 */
#include "engine/ui/controls/button.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/tables/asset_rows.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/presentation/taps/event_system_component.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/progression/rebirth/rebron_item.h"
#include "game/progression/rebirth/rebron_mgr_component.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/road_test.h"

namespace fh {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Rebirths : public RoadTest {
 protected:
  // Coarse frames keep the long waits affordable: the 100 seconds in Crowd take 2000 frames at
  // this rate.
  Rebirths() { options.fps = 20; }

  static SettingMgrComponent& Settings() { return GameEntry::SettingMgr(); }
  static int Lv() { return Settings().Common.RebronLv; }
  static bool IsInputOn() { return EventSystemComponent::Instance()->Active(); }
  // Levels count from 1 and the cards from 0, so the card of level 2 is "RebronPanel/1/...".
  static std::string OnCard(int lv, std::string_view part) {
    return fmt::format("RebronPanel/{}/{}", lv - 1, part);
  }
  static bool IsEnabled(std::string_view path) {
    return RequireActive(path).Require<Button>().IsInteractable();
  }

  // The panel opens at the card of the current level, so a single turn brings up the one on sale.
  // A fatal assertion here leaves just this helper, and the calling test runs on.
  void OpenNextCard() {
    Tap("HUDPanel/OnClickGaizhao");
    ASSERT_TRUE(WaitForForm("RebronPanel"));
    TurnPage();
  }

  void TurnPage() {
    Tap("RebronPanel/m_NextBtn");
    Wait(1);
  }

  // Every sport of this level built and busy, with lines at the gates and people at the lockers.
  void Crowd() {
    // A sport belongs to this level if its UnlockRebronNum is below Lv(): at level 2 a row with 1
    // is taken and a row with 2 ends the loop. Stopping there relies on kAllSports being in rising
    // order of that number.
    for (const SportEnum sport : kAllSports) {
      if (Table<DRSportUnlock>().GetDataRow(SportNumber(sport))->UnlockRebronNum >= Lv()) break;
      // Archery is open from the first run, so without this check it would be listed twice.
      if (!Settings().SportGroup.IsOpened(sport)) Settings().SportGroup.m_OpenedSports.push_back(sport);
      SportBaseSetting& saved = *Settings().GetSportSetting(sport);
      saved.m_Lv = 120;
      saved.m_SportNum = 8;
      saved.m_TimeLv = 3;
      // Added to rather than set, because m_Value outlives a rebirth: archery holds 100 after the
      // first round and 600 after the sixth.
      saved.m_Value += 100;
    }
    Settings().Marketing.m_Lv = 60;
    Settings().Marketing.m_Activity = MarketingEnum::Radio;
    Settings().Marketing.m_ActivityStartTime = TimeUtility::Current();
    Settings().Locker.m_Lv = 20;
    Settings().GateGroup.openedGates.front().lv = 20;
    Gold() = GateMgr().GetUnlockPrice(2);
    ASSERT_TRUE(GateMgr().Install(2));
    // The levels above were written straight into the settings, so the buildings and lockers have
    // to be brought up to them before guests are let in.
    GameEntry::SportsMgr().UpdateAll([] { GameEntry::SportsMgr().AllocSingleSportsHUDMesh(); });
    LockerMgr().UpdateAll({});
    Wait(100);
    ASSERT_GT(Customers().NormalCustomer().size(), 30u);
  }

  // m_Value is left out on purpose, as it is not reset with the other three numbers of a sport.
  static void ExpectFirstRunVenue() {
    EXPECT_EQ(Gold(), 20000);
    EXPECT_NEAR(Settings().Common.lastGameTime, TimeUtility::Current(), 1);
    EXPECT_THAT(Settings().SportGroup.m_OpenedSports, ElementsAre(SportEnum::Arrow));
    EXPECT_EQ(Settings().Marketing.m_Lv, 1);
    EXPECT_EQ(Settings().Marketing.m_Activity, MarketingEnum::None);
    EXPECT_EQ(Settings().Marketing.m_ActivityStartTime, 0);
    EXPECT_EQ(Settings().Locker.m_Lv, 1);
    EXPECT_EQ(GateMgr().GetOpenedNum(), 1);
    EXPECT_EQ(GateMgr().GetLv(1), 1);
    for (const SportEnum sport : kAllSports) {
      const SportBaseSetting& saved = *Settings().GetSportSetting(sport);
      EXPECT_EQ(std::tuple(saved.m_Lv, saved.m_SportNum, saved.m_TimeLv), std::tuple(1, 1, 1));
    }
  }
};

TEST_F(Rebirths, SixInARowResetTheVenueKeepTheRestAndLeaveOneThatEarns) {
  Stored().Common.diamond = 77;
  Stored().ArrowCoach.m_ProfitImproveLv = 3;
  Stored().Common.IsSHowFiveStar = true;
  Stored().Common.offlineVip = true;
  Start();
  GameEntry::CardMgr().SetUpgrade(CardId::RebirthMultiple);
  const int card_lv = GameEntry::CardMgr().GetLevel(CardId::RebirthMultiple);
  // A count that runs on across rebirths, so the loop compares it with its own earlier value and
  // not with zero.
  const auto archers = [] {
    return Settings().Common.GetSportForeverSetting(SportEnum::Arrow).sportedCustomerCount;
  };

  for (int lv = 2; lv <= 7; ++lv) {
    SCOPED_TRACE(lv);
    Crowd();
    // Twice the price would leave a full price over after the purchase, so finding 20000
    // afterwards proves a reset and not a mere subtraction.
    Gold() = 2 * RebronItem::RebornPrice(lv);
    OpenNextCard();
    ExpectNoScreenProblems();
    // These references turn false once their customers are destroyed, which is how the loop sees
    // that nobody of the old crowd was carried over.
    const std::vector<Ref<Customer>> old_crowd = Customers().NormalCustomer();
    Tap(OnCard(lv, "m_RebronBtn"));
    ASSERT_TRUE(WaitUntil([] { return IsFormOpen("RebornShow"); }));

    EXPECT_EQ(Lv(), lv);
    ExpectFirstRunVenue();
    EXPECT_EQ(Settings().Common.diamond, 77);
    EXPECT_TRUE(Settings().Common.offlineVip);
    EXPECT_EQ(Settings().ArrowCoach.m_ProfitImproveLv, 3);
    EXPECT_EQ(Settings().Arrow.m_Value, 100 * (lv - 1));
    EXPECT_EQ(GameEntry::CardMgr().GetLevel(CardId::RebirthMultiple), card_lv);
    EXPECT_TRUE(std::ranges::none_of(old_crowd, [](Ref<Customer> customer) { return bool(customer); }));

    // Nobody new can have reached a gate yet, so any gold would be the old venue's.
    const int archers_before = archers();
    Wait(4);
    EXPECT_EQ(Gold(), 20000);
    EXPECT_EQ(Customers().CustomerInCount, 0);
    EXPECT_EQ(LockerMgr().GetUsedLockerNum(), 0);
    EXPECT_EQ(GameEntry::SportsMgr().OpenedSports().size(), 1u);

    // The reset venue must work by itself: a guest has to arrive, shoot and pay. More than one may
    // have paid by then, hence the lower bound on the gold.
    ASSERT_TRUE(WaitUntil([&] { return archers() > archers_before; }, 120));
    EXPECT_GE(Gold(), 20000 + GameEntry::SportsMgr().GetOneProfit(SportEnum::Arrow));
    EXPECT_GT(LockerMgr().GetUsedLockerNum(), 0);
  }

  std::vector<std::string> tokens;
  for (const HostCall& call : HostCalls("VXEventAdjust"))
    tokens.push_back(call.args.front() + " " + call.args.back());
  EXPECT_THAT(tokens, testing::IsSupersetOf({"mi4cor rebirth_level2", "ry4dum rebirth_level3",
                                             "di6vot rebirth_level4", "h7mzra rebirth_level5"}));
  // Six rebirths, six events. The first names level 1, the one being left, and a sport at 120 as
  // set by Crowd, so it has to be written before the levels fall back to 1.
  ASSERT_EQ(AnalyticsEvents("rebirth").size(), 6u);
  EXPECT_THAT(AnalyticsEvents("rebirth").front(),
              testing::AllOf(testing::StartsWith(R"({"birth_lev":"1","online_day_num":"1","money_left":)"),
                             testing::EndsWith(R"("last_sport":"Baseball","sport_lv":"120"})")));

  // At level 7 the panel is on its last page, yet a card for level 8 exists and keeps its level
  // hidden.
  Tap("HUDPanel/OnClickGaizhao");
  ASSERT_TRUE(WaitForForm("RebronPanel"));
  EXPECT_EQ(TextOf("m_IndexText"), "7/7");
  EXPECT_FALSE(IsShown("m_NextBtn"));
  EXPECT_EQ(TextOf(OnCard(8, "m_LvText")), "???");
}

TEST_F(Rebirths, OnlyTheNextLevelIsSoldAndOnlyForItsPrice) {
  StartQuiet();
  GameEntry::GuideMgr().IsGuiding = false;
  OpenNextCard();
  // One percent short of the price, so the button is there but cannot be pressed.
  Gold() = RebronItem::RebornPrice(2) * 0.99;
  Step(2);
  EXPECT_FALSE(IsShown(OnCard(1, "m_RebronBtn")));
  EXPECT_FALSE(IsEnabled(OnCard(2, "m_RebronBtn")));
  EXPECT_EQ(TextOf(OnCard(2, "m_Text")), ToUString(RebronItem::RebornPrice(2)));

  // Enough for level 3, which shows that order and not money blocks its card: level 2 can be
  // bought and level 3 cannot, from the card or from the preview.
  Gold() = RebronItem::RebornPrice(3);
  TurnPage();
  EXPECT_TRUE(IsEnabled(OnCard(2, "m_RebronBtn")));
  EXPECT_FALSE(IsEnabled(OnCard(3, "m_RebronBtn")));
  Tap(OnCard(3, "m_PreviewBtn"));
  ASSERT_TRUE(WaitForForm("RebornPreview"));
  EXPECT_THAT(TextsOnScreen(), Contains("New: football"));
  EXPECT_FALSE(IsEnabled("RebornPreview/btn"));
  ExpectNoScreenProblems();
}

TEST_F(Rebirths, FromThePreviewItIsSavedAtOnceWithTheBasketballGift) {
  Stored().Common.goldcoin = 1e18;
  Stored().Sign.IsBasketball = true;
  Stored().Arrow.m_Lv = 50;
  Start();
  OpenNextCard();
  Tap(OnCard(2, "m_PreviewBtn"));
  ASSERT_TRUE(WaitForForm("RebornPreview"));
  Tap("RebornPreview/btn");
  ASSERT_TRUE(WaitForForm("RebornShow"));
  EXPECT_FALSE(IsFormOpen("RebornPreview") || IsFormOpen("RebronPanel"));

  // The game is ended as soon as the show is open, so whatever the next start finds must have been
  // saved together with the rebirth.
  Kill();
  Start();
  EXPECT_EQ(std::tuple(Lv(), Gold(), Settings().Arrow.m_Lv), std::tuple(2, 20000, 1));
  // A reset sport has one place; the ten come from the basketball flag stored under Sign, which
  // must be applied after the reset.
  EXPECT_EQ(Settings().Basketball.m_SportNum, 10);
}

TEST_F(Rebirths, TheShowHoldsInputForSevenSecondsAndGoesAfterTen) {
  Stored().Common.goldcoin = 1e18;
  Start();
  OpenNextCard();
  Tap(OnCard(2, "m_RebronBtn"));
  // The checks fall at 6.5, 7.5 and 10.5 seconds after the tap, on either side of the two limits.
  Wait(6.5);
  EXPECT_FALSE(IsInputOn());
  Wait(1);
  EXPECT_TRUE(IsInputOn() && IsEnabled("RebornShow/closeBtn"));
  EXPECT_EQ(TextOf("multiText"), fmt::format("x {}", GameEntry::RebronMgr().GetBronLvCoefficient()));
  ExpectNoScreenProblems();
  Wait(3);
  EXPECT_FALSE(IsFormOpen("RebornShow"));
  EXPECT_TRUE(GameEntry::GuideMgr().guideReborn);
}

TEST_F(Rebirths, ArtThatWasStillLoadingNeitherCallsBackNorHoldsItUp) {
  Start();
  bool is_stale_called = false;
  bool is_done = false;
  Settings().Locker.m_Lv = 30;
  Settings().Arrow.m_Lv = 200;
  // Both updates are asked for in the same frame as the rebirth, so their art is still on its way
  // when it begins. Their callbacks must be dropped, and the rebirth must finish within a second.
  LockerMgr().UpdateAll([&] { is_stale_called = true; });
  GameEntry::SportsMgr().UpdateAll([&] { is_stale_called = true; });
  GameEntry::RebronMgr().Rebron([&] { is_done = true; });
  EXPECT_TRUE(WaitUntil([&] { return is_done; }, 1));
  EXPECT_FALSE(is_stale_called);
  EXPECT_FALSE(LockerMgr().IsLockersAllFull());
}

TEST_F(Rebirths, ArtThatFailsToLoadCountsAsReported) {
  Start();
  const int terrain = Table<DRRebronData>().GetDataRow(2)->EntityId;
  // The table row is changed in place, so the terrain of level 2 names an asset that does not
  // exist. The error this logs has to be announced first.
  const_cast<DREntity&>(*Table<DREntity>().GetDataRow(terrain)).AssetName = "NoSuchTerrain";
  errors.Expect("NoSuchTerrain");
  bool is_done = false;
  Settings().Common.RebronLv = 2;
  GameEntry::RebronMgr().Rebron([&] { is_done = true; });
  EXPECT_TRUE(WaitUntil([&] { return is_done; }, 1));
  // A load that fails must still count towards completion, or the manager would stay in its
  // rebirth.
  EXPECT_FALSE(GameEntry::RebronMgr().IsReborning);
}

}  // namespace
}  // namespace fh
