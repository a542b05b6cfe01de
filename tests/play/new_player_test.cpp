// The first minutes of the game, played by taps alone and on earned gold alone.

#include "game/foundation/settings/venue_settings.h"
#include "game/progression/progression_test.h"
#include "game/sports/building/base_sport.h"

namespace fh {
namespace {

constexpr double kTenMinutes = 600;

class NewPlayer : public ProgressionTest {
 protected:
  static double SecondsLeft() { return kTenMinutes - Saved().Common.GameSeconds; }

  void BuyWhenAffordable(std::string_view button) {
    ASSERT_TRUE(WaitUntil([&] { return CanPress(button); }, SecondsLeft())) << button;
    Tap(button);
  }

  // A form stays while the camera is on its way, so it may take more than one try.
  void Close(const std::string& form) {
    while (IsFormOpen(form) && SecondsLeft() > 0) {
      Tap(form + "/m_CloseBtn");
      Settle();
    }
  }

  void UpgradeArcheryTo(int level) {
    Visit("ArrowSport/clickEventer", "SingleSportUpgradePanel");
    while (Saved().Arrow.m_Lv < level && SecondsLeft() > 0) {
      for (const char* button : {"m_UpgradeNumBtn", "m_UpgradeBtn"}) {
        if (CanPress(button)) Tap(button);
      }
      Wait(0.2);
    }
    Close("SingleSportUpgradePanel");
  }
};

TEST_F(NewPlayer, GrowsTheVenueToBasketballInTenMinutesAndFindsItAllAgain) {
  Start();
  UpgradeArcheryTo(25);

  Visit("LockerRoom1", "LockerPanel");
  BuyWhenAffordable("LockerPanel/m_UpgradeBtn");
  Close("LockerPanel");

  UpgradeArcheryTo(50);

  Visit("Gates(Clone)", "GatePanel");
  BuyWhenAffordable("GatePanel/m_BtnText[2]");
  Close("GatePanel");

  Visit("Office", "Administration");
  BuyWhenAffordable("Administration/Basketball/m_BuildBtn");
  ASSERT_TRUE(WaitUntil([] { return !IsFormOpen("Administration"); }));
  EXPECT_GT(SecondsLeft(), 0);

  const int places = Saved().Arrow.m_SportNum;
  const double gold = Gold();
  EXPECT_GT(places, 1);
  Restart();
  EXPECT_EQ(Saved().Arrow.m_Lv, 50);
  EXPECT_EQ(std::ssize(Sports().GetSport(SportEnum::Arrow)->OpendSportPoints()), places);
  EXPECT_EQ(Saved().GateGroup.openedGates.size(), 2u);
  EXPECT_EQ(Saved().Locker.m_Lv, 2);
  EXPECT_EQ(Gold(), gold);
  Visit("BasketballSport/clickEventer", "MultiSportUpgradePanel");
}

}  // namespace
}  // namespace fh
