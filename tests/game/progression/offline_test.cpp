/*
 * Moves the clock while the game is closed or in the background and checks how much absence the
 * offline form then pays for. Payments are turned back into seconds, so the expected values do not
 * depend on what the venue earns. The helpers wait for the form, tap a button and listen to gold
 * events until the payment is through. Quitting, minimising and being stopped must agree, and no
 * absence may be paid twice.
 */
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/wallet_events.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/game_test.h"
#include "game/presentation/forms/ugui_form.h"
#include "game/progression/offline/offline_mgr_component.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"

namespace fh {
namespace {

constexpr double kHour = 3600;

class Offline : public GameTest {
 protected:
  static CommonSetting& Wallet() { return GameEntry::SettingMgr().Common; }

  // How many seconds of absence this action pays. Gold that the venue earns meanwhile flies from nowhere.
  double SecondsPaidBy(const Action& action) {
    Referable listener;
    double total = Wallet().goldcoin;
    double paid = 0;
    GameEntry::Event().Subscribe<GoldUpdateEventArgs>(&listener, [&](const GoldUpdateEventArgs& change) {
      // The event carries the new total, so the amount is the difference from the last one. Going
      // from 100 to 105 without a position and then to 305 with one counts 200 as paid.
      if (change.m_Position) paid += change.m_Gold - total;
      total = change.m_Gold;
    });
    Step();
    action();
    // Time for the gold to arrive and for the form to close, both of which are needed before the
    // sum is worked out.
    Wait(3);
    EXPECT_FALSE(IsShown("OfflinePanel"));
    // Divides by what a minute of absence pays and turns minutes into seconds: 500 gold at 100 a
    // minute and a decay of 0.5 is 10 minutes, or 600.
    return paid /
           (GameEntry::SportsMgr().GetAllMinuteProfit() *
            GameEntry::DataTableMgr().DrContent().Offrevenuedecay) *
           60;
  }

  double Collect(std::string_view button = "OfflinePanel/m_GetBtn") {
    EXPECT_TRUE(WaitForForm("OfflinePanel"));
    return SecondsPaidBy([&] { Tap(button); });
  }
};

TEST_F(Offline, AnAbsencePaysOnceFromFiveMinutesUpToTheLimit) {
  struct Case {
    double away;
    bool has_manager;
    double paid;
  };
  // Under 300 seconds nothing is paid. The limit is two hours, or ten with the manager, and a
  // clock that was set back counts as no absence.
  for (const auto& [away, has_manager, paid] : {Case{299, false, 0},
                                                {300, false, 300},
                                                {3 * kHour, false, 2 * kHour},
                                                {12 * kHour, false, 2 * kHour},
                                                {3 * kHour, true, 3 * kHour},
                                                {12 * kHour, true, 10 * kHour},
                                                {-kHour, false, 0}}) {
    SCOPED_TRACE(away);
    Stored().Common.offlineVip = has_manager;
    // Taken just before the clock moves, so the absence is exactly the case's length.
    Stored().Common.lastGameTime = TimeUtility::Current();
    *options.clock += away;
    Start();
    if (paid > 0) {
      EXPECT_NEAR(Collect(), paid, 2);
    }
    Kill();
    // Starting again straight away must not offer the same absence a second time.
    StartAsIs();
    EXPECT_FALSE(IsShown("OfflinePanel"));
    Kill();
  }
}

TEST_F(Offline, MinimisingPaysLikeQuittingAndOnlyOnce) {
  Start();
  for (const auto& [away, paid] : {std::pair{299.0, 0.0}, {301, 301}, {-kHour, 0}, {12 * kHour, 2 * kHour}}) {
    SCOPED_TRACE(away);
    Away(away);
    if (paid > 0) {
      EXPECT_NEAR(Collect(), paid, 2);
    }
    // A form that came late, or came back after collecting, would show within these seconds.
    Wait(3);
    EXPECT_FALSE(IsShown("OfflinePanel"));
  }
}

// Not from the last auto-save, which may be up to two minutes earlier.
TEST_F(Offline, TheAbsenceCountsFromTheMomentOfLeaving) {
  Start();
  Wait(80);  // a minute after the first auto-save
  Restart(400);
  ASSERT_TRUE(WaitForForm("OfflinePanel"));
  // 400 seconds are 6m 40s. Counted from the auto-save a minute earlier, the label would say 7m
  // 40s.
  EXPECT_EQ(TextOf("OfflinePanel/m_LastTimeText"), "6m 40s");
  EXPECT_NEAR(Collect(), 400, 2);

  Wait(80);
  // The same check for leaving by minimising, where the game keeps running afterwards.
  Away(400);
  ASSERT_TRUE(WaitForForm("OfflinePanel"));
  EXPECT_EQ(TextOf("OfflinePanel/m_LastTimeText"), "6m 40s");
}

TEST_F(Offline, AnAbsenceWhileTheFormIsOpenIsAddedToIt) {
  Stored();  // which counts the absence from now
  *options.clock += kHour / 2;
  Start();
  ASSERT_TRUE(WaitForForm("OfflinePanel"));
  // The first half hour has not been collected yet, so the form must show and pay the two
  // together.
  Away(kHour / 2);
  EXPECT_THAT(TextOf("OfflinePanel/m_LastTimeText"), testing::StartsWith("1h"));
  EXPECT_NEAR(Collect(), kHour, 2);
}

TEST_F(Offline, DoublingLastsForOneOpeningAndTheBackKeyCollects) {
  Stored().Common.diamond = 20;
  Start();
  Away(3 * kHour);
  // Three hours away are cut to the limit of two and then doubled. The 20 diamonds are the whole
  // stock, as the event below confirms.
  EXPECT_NEAR(Collect("OfflinePanel/m_DiamondBtn"), 4 * kHour, 1);
  EXPECT_THAT(AnalyticsEvents("gt_cost_item"),
              testing::ElementsAre(R"({"method":"offline","item_num":"20","item_left":"0"})"));

  Away(3 * kHour);
  ASSERT_TRUE(WaitForForm("OfflinePanel"));
  // A video that fails must neither double nor close the form, so the button can be tried again.
  // The second try pays 4 hours: the diamond's doubling has not carried over.
  Game().SetVideoMode(VideoMode::Fail);
  Tap("OfflinePanel/m_VideoBtn");
  Wait(1);
  Game().SetVideoMode(VideoMode::Succeed);
  EXPECT_NEAR(Collect("OfflinePanel/m_VideoBtn"), 4 * kHour, 1);

  Away(3 * kHour);
  ASSERT_TRUE(WaitForForm("OfflinePanel"));
  UGuiForm& form = RequireActive("OfflinePanel").Require<UGuiForm>();
  // The back key collects the plain two hours. Closing the form once more while it is already on
  // its way out must not pay again.
  EXPECT_NEAR(SecondsPaidBy([&] {
                Back();
                EXPECT_FALSE(form.Available());
                form.CloseForm(false);
              }),
              2 * kHour, 1);
}

TEST_F(Offline, TheTimeAwayOutlastsAutoSavesWhileAnotherFormIsInTheWay) {
  Start();
  Tap("HUDPanel/m_ADBtn");
  ASSERT_TRUE(WaitForForm("ADPanel"));
  Away(3 * kHour);
  // Long enough for an auto-save, the first of which comes about 20 seconds after the start. It
  // must not overwrite the time of leaving while the other form holds this one back.
  Wait(25);
  EXPECT_FALSE(IsShown("OfflinePanel"));
  Tap("ADPanel/OnClickClose");
  EXPECT_NEAR(Collect(), 2 * kHour, 1);
}

TEST_F(Offline, PlayBeginsWithACustomerForEveryThreePlacesButNoneAtTheVeryStart) {
  // Thirds are rounded up, so 2 places give 1 customer and 7 give 3. A single place would give 1
  // as well, but it marks a fresh game, which begins empty.
  for (const auto& [places, customers] : {std::pair{1, 0}, {2, 1}, {7, 3}}) {
    Stored().Arrow.m_SportNum = places;
    Start();
    Step(5);
    EXPECT_EQ(GameEntry::LockerMgr().GetUsedLockerNum(), customers) << places << " places";
    Kill();
  }
}

}  // namespace
}  // namespace fh
