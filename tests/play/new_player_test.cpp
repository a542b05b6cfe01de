// The first minutes of the game on a new profile, played by taps alone and on earned gold alone. The
// tutorial has its way whenever it shows, as it would with a new player.

#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/progression/progression_test.h"
#include "game/sports/building/base_sport.h"
#include "playtest/guide.h"

namespace fh {
namespace {

constexpr double kTenMinutes = 600;
constexpr double kBetweenPresses = 0.2;

class NewPlayer : public ProgressionTest {
 protected:
  static double SecondsLeft() { return kTenMinutes - Saved().Common.GameSeconds; }

  // Follows the tutorial while it shows, and then puts away whatever it or a pop-up left over the venue.
  void ClearTheWay() {
    while (SecondsLeft() > 0) {
      if (FollowTheHand(Game())) continue;
      if (IsMainScreenInFront()) return;
      Back();
      Wait(kBetweenPresses);
    }
  }

  // Opens the form of something in the venue and presses its buttons, each when it can be pressed, until
  // `done`; then closes the form.
  void BuyUntil(std::string_view target, const std::string& form, std::vector<std::string> buttons,
                const std::function<bool()>& done) {
    while (!done()) {
      ASSERT_GT(SecondsLeft(), 0) << form;
      if (FollowTheHand(Game())) continue;
      if (!IsFormOpen(form)) {
        ClearTheWay();
        Visit(target, form);
        continue;
      }
      for (const std::string& button : buttons) {
        if (CanPress(form + "/" + button)) Tap(form + "/" + button);
      }
      Wait(kBetweenPresses);
    }
    ClearTheWay();
  }

  void UpgradeArcheryTo(int level) {
    BuyUntil("ArrowSport/clickEventer", "SingleSportUpgradePanel", {"m_UpgradeNumBtn", "m_UpgradeBtn"},
             [=] { return Saved().Arrow.m_Lv >= level; });
  }
};

TEST_F(NewPlayer, GrowsTheVenueToBasketballInTenMinutesAndFindsItAllAgain) {
  StartAsIs();
  ASSERT_FALSE(Saved().Guide.IsFinished(1));
  UpgradeArcheryTo(35);
  BuyUntil("LockerRoom1", "LockerPanel", {"m_UpgradeBtn"}, [] { return Saved().Locker.m_Lv >= 2; });
  UpgradeArcheryTo(50);
  BuyUntil("Gates(Clone)", "GatePanel", {"m_BtnText[2]"},
           [] { return Saved().GateGroup.openedGates.size() >= 2; });
  BuyUntil("Office", "Administration", {"Basketball/m_BuildBtn"},
           [] { return Saved().SportGroup.IsOpened(SportEnum::Basketball); });
  EXPECT_GT(SecondsLeft(), 0);
  EXPECT_TRUE(Saved().Guide.IsFinished(1));

  const int places = Saved().Arrow.m_SportNum;
  const int lockers = Saved().Locker.m_Lv;
  const double gold = Gold();
  EXPECT_GT(places, 1);
  Restart();
  EXPECT_EQ(Saved().Arrow.m_Lv, 50);
  EXPECT_EQ(std::ssize(Sports().GetSport(SportEnum::Arrow)->OpendSportPoints()), places);
  EXPECT_EQ(Saved().GateGroup.openedGates.size(), 2u);
  EXPECT_EQ(Saved().Locker.m_Lv, lockers);
  EXPECT_EQ(Gold(), gold);
  ClearTheWay();
  Visit("BasketballSport/clickEventer", "MultiSportUpgradePanel");
}

}  // namespace
}  // namespace fh
