/*
 * Spins the prize wheel in the running game and checks where it stops, what it pays and what a
 * save keeps. Row() is the table row that the game itself reads, so SpinTo can settle the outcome
 * by moving all the weight to one sector. A spin runs from the button through the turning to the
 * GetSome form, and closing that form pays gold or diamonds into the purse. The wheel must
 * therefore be open and at rest before SpinTo, and Win leaves GetSome open for the test to close.
 */
#include "engine/ui/image.h"
#include "framework/forms/ui_form.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/tables/reward_rows.h"
#include "game/mainscreen/shop_test.h"
#include "game/mainscreen/wheel/prize_wheel.h"
#include "game/presentation/forms/ugui_form.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {
namespace {

class Wheel : public ShopTest {
 protected:
  // Sectors count from 0, like the arrays of the row, but the objects on the form count from 1:
  // sector 2 is rewardIma[3]. The two named sectors have to agree with the kinds in the row.
  static constexpr int kSectors = 6, kDiamondSector = 1, kChestSector = 2;

  static DRTurntable& Row() { return Edit<DRTurntable>(1); }
  // Derived from the spins that are left, so it returns to 0 when a new day restores them.
  static int SpinsMade() { return Content().TurntableTimesPerDay - PrizeWheel::SpinsLeft(); }

  void OpenWheel() { Open("HUDPanel/m_btnTurntable", "Turntable"); }

  void SpinTo(int sector) {
    // The assignment also fixes the length, so the index below is valid. With a single weight
    // above zero, no other sector can be drawn.
    Row().TypeWeight.assign(kSectors, 0);
    Row().TypeWeight[sector] = 1;
    Tap("Turntable/BtnWatch");
  }

  void Win(int sector) {
    SpinTo(sector);
    ASSERT_TRUE(WaitForForm("GetSome"));
  }
};

TEST_F(Wheel, ItStopsWithThePrizeThatItPaysUnderThePointer) {
  Start();
  OpenWheel();
  // The chest in sector 2 is left out, because cards go into neither purse.
  for (const int sector : {4, 0, 5, 1, 3}) {
    Win(sector);
    const Object& icon = *FindActive(fmt::format("Turntable/rewardIma[{}]", sector + 1));
    // An icon under the pointer lies straight above the hub: no offset sideways and a positive one
    // upwards.
    const Vec3 from_hub = icon.Position() - FindActive("Turntable/turn")->Position();
    EXPECT_NEAR(from_hub.x, 0, 0.5) << sector;
    EXPECT_GT(from_hub.y, 0) << sector;
    EXPECT_EQ(icon.Require<Image>().GetSprite(), FindActive("GetSome/m_Icon")->Require<Image>().GetSprite());

    const WheelPrize prize = *PrizeWheel::PrizeOf(sector);
    const auto purse = [&] {
      return prize.kind == PrizeKind::Gold ? Saved().Common.goldcoin : Saved().Common.diamond;
    };
    const double before = purse();
    Tap("GetSome/BtnClose");
    // A tenth either way is accepted, so a prize of 50 passes from 45 to 55.
    EXPECT_NEAR(purse() - before, prize.amount, prize.amount / 10) << sector;
  }
}

TEST_F(Wheel, NoPrizeReadsUpsideDownWhileItTurnsAndTheWinnerIsUprightOnTop) {
  Start();
  OpenWheel();
  const auto prize = [](int sector, std::string_view part) -> const Object& {
    return *FindActive(fmt::format("Turntable/{}[{}]", part, sector + 1));
  };
  // The height of the up vector is 1 for an upright part, 0 for one on its side and negative for
  // one upside down. The bound of -0.01 lets a part lie exactly sideways despite rounding.
  const auto expect_none_upside_down = [&](std::string_view when) {
    for (int sector = 0; sector < kSectors; ++sector) {
      for (const std::string_view part : {"rewardNumber", "rewardIma"})
        EXPECT_GT(prize(sector, part).Up().y, -0.01) << when << " " << part << " " << sector;
    }
  };
  expect_none_upside_down("before");
  for (const int sector : {3, 4, 5}) {
    SpinTo(sector);
    // Looks at 16 moments over 4 seconds, so that a label that tips over on the way is noticed and
    // not just one that rests wrongly.
    for (int step = 0; step < 16; ++step) {
      Wait(0.25);
      expect_none_upside_down("turning");
    }
    ASSERT_TRUE(WaitForForm("GetSome"));
    expect_none_upside_down("at rest");
    const Object& label = prize(sector, "rewardNumber");
    EXPECT_NEAR(label.Up().y, 1, 1e-3) << sector;
    EXPECT_NEAR(label.LocalScale().x, 1, 1e-3) << sector;
    // An up vector higher than 0.4 means a tilt of less than about 66 degrees, so the losing
    // labels remain readable too.
    for (int other = 0; other < kSectors; ++other)
      EXPECT_GT(prize(other, "rewardNumber").Up().y, 0.4) << other;
    Tap("GetSome/BtnClose");
  }
}

TEST_F(Wheel, ItCannotBeClosedWhileItTurnsAndPaysOnceHoweverOftenItsRewardIsClosed) {
  Start();
  OpenWheel();
  SpinTo(kDiamondSector);
  Wait(1);
  // One second in, the wheel is still turning, and neither its button nor the back key may close
  // it.
  Tap("Turntable/BtnClose");
  Back();
  ASSERT_TRUE(WaitForForm("GetSome"));
  EXPECT_TRUE(IsShown("Turntable"));
  // The spin is counted before the prize is paid; the diamonds arrive when GetSome closes.
  EXPECT_EQ(SpinsMade(), 1);
  EXPECT_EQ(Saved().Common.diamond, 0);

  UGuiForm& reward = *FindUIForm(UIFormId::GetSome)->LogicAs<UGuiForm>();
  // Called directly, since a second tap might never reach a closing form. The payment itself has
  // to happen once.
  reward.CloseForm(true);
  reward.CloseForm(true);
  EXPECT_EQ(Saved().Common.diamond, Row().GoldNum[kDiamondSector]);
}

TEST_F(Wheel, ASaveNeverHoldsASpinWithoutItsPrize) {
  Start();
  OpenWheel();
  Win(kDiamondSector);
  // Saves while the diamonds are won but not yet paid. The restart then comes while the chest's
  // form is still open. Afterwards both spins and both prizes must be there, each once.
  GameEntry::SettingMgr().Save();
  Tap("GetSome/BtnClose");
  Win(kChestSector);
  Restart();
  EXPECT_EQ(SpinsMade(), 2);
  EXPECT_EQ(Saved().Common.diamond, Row().GoldNum[kDiamondSector]);
  EXPECT_EQ(TotalCardExp(), Row().GoldNum[kChestSector] * Row().CardExp);
}

TEST_F(Wheel, AChestIsRevealedInTheShopWhichThenClosesAndAnUnknownKindPaysNothing) {
  Start();
  OpenWheel();
  Win(kChestSector);
  Tap("GetSome/BtnClose");
  FinishReveal();
  EXPECT_FALSE(IsShown("Shop"));
  // A chest holds GoldNum cards' worth of CardExp. The total includes what went into levels, so a
  // card that levels up does not upset the comparison.
  const int credited = Row().GoldNum[kChestSector] * Row().CardExp;
  EXPECT_EQ(TotalCardExp(), credited);

  // Gives sector 0 a kind that the wheel does not know. The wait then outlasts the spin, so that a
  // missing GetSome means no prize and not a late one, and the wheel must be closable again.
  Row().Type[0] = 7;
  SpinTo(0);
  Wait(6);
  EXPECT_FALSE(IsShown("GetSome"));
  EXPECT_EQ(TotalCardExp(), credited);
  Tap("Turntable/BtnClose");
  Wait(0.5);
  EXPECT_FALSE(IsShown("Turntable"));
}

TEST_F(Wheel, ItsButtonLeavesAfterTheLastSpinAndIsBackAtMidnight) {
  // The button may take up to 185 seconds to leave after the last spin. Starting 210 before
  // midnight leaves 25 for that spin, so the button is gone before the new day brings it back.
  StartJustBeforeMidnight(210);
  Saved().Day.Set("TurntableCount", Content().TurntableTimesPerDay - 1);
  OpenWheel();
  Win(0);
  Tap("GetSome/BtnClose");
  EXPECT_TRUE(IsShown("Turntable/m_CantSpin"));
  EXPECT_FALSE(IsShown("Turntable/m_BtnWatch"));
  Wait(0.5);
  ExpectNoScreenProblems();
  Tap("Turntable/BtnClose");
  EXPECT_TRUE(WaitUntil([] { return !IsShown("HUDPanel/m_btnTurntable"); }, 185));
  ASSERT_TRUE(WaitUntil([] { return IsShown("HUDPanel/m_btnTurntable"); }));
  EXPECT_EQ(SpinsMade(), 0);
}

TEST_F(Wheel, AGuideThatFallsDueDuringASpinWaitsUntilItsPrizeIsPaid) {
  constexpr int kMarketingGuide = 6;
  // Makes the guide unfinished again in the save, which has to happen before Start reads it.
  std::erase(Stored().Guide.FinishedIds, kMarketingGuide);
  Start();
  OpenWheel();
  SpinTo(kDiamondSector);
  // That guide closes every sheet, the wheel among them; from the video on, it must wait.
  Saved().Common.goldcoin = 1e9;
  Wait(2);
  EXPECT_TRUE(IsShown("Turntable"));
  ASSERT_TRUE(WaitForForm("GetSome"));
  EXPECT_FALSE(IsShown("GuidePanel"));
  const int diamonds = Saved().Common.diamond;
  Tap("GetSome/BtnClose");
  EXPECT_EQ(Saved().Common.diamond - diamonds, PrizeWheel::PrizeOf(kDiamondSector)->amount);
  // The guide was put off and not lost: it opens once the prize is paid.
  EXPECT_TRUE(WaitForForm("GuidePanel"));
}

}  // namespace
}  // namespace fh
