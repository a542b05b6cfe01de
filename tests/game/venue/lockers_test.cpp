/*
 * Follows customers through the locker room: they get a locker or a place in the line, change,
 * come back to the same locker and leave. Arriving sends a customer there by GoToLocker, while
 * FillTheRoom hands out lockers without the walk, so a test has a full room quickly. The later
 * tests enlarge the room through its form and reset it while customers are still on their way.
 */
#include "engine/animation/animator.h"
#include "framework/entities/entity_component.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/venue_rows.h"
#include "game/presentation/taps/event_system_component.h"
#include "game/venue/busy/busy_mgr_component.h"
#include "game/venue/lockers/locker.h"
#include "game/venue/lockers/locker_art_mgr.h"
#include "game/venue/queues/line_up_mgr_component.h"
#include "game/venue/queues/line_up_point.h"
#include "game/venue/road_test.h"

namespace fh {
namespace {

class Lockers : public RoadTest {
 protected:
  static LineUpPoint& Line() { return *GameEntry::LineUpMgr().GetLineUpPoints(LineUpPointEnum::Locker)[0]; }
  static bool IsOpen(Ref<Locker> locker) { return locker->GetObject().Require<Animator>().GetBool("IsOpen"); }
  static bool IsDressedForSport(Ref<Customer> customer) {
    return customer->GetObject().Find("InSide")->IsActiveSelf();
  }

  static int ShownLockers() {
    return std::ranges::count_if(LockerArtMgr::Instance()->Lockers(),
                                 [](const Locker* locker) { return locker->GetObject().IsActive(); });
  }

  Ref<Customer> Arriving() {
    const Ref<Customer> customer = Standing(JustInside());
    customer->GoToLocker();
    return customer;
  }

  std::vector<Ref<Customer>> FillTheRoom() {
    std::vector<Ref<Customer>> holders;
    // Each pass must occupy a locker, or the loop would not end; the caller gets one holder for
    // each locker that was free.
    while (!LockerMgr().IsLockersAllFull())
      LockerMgr().AddUsedLocker(holders.emplace_back(Standing(JustInside())));
    return holders;
  }
};

TEST_F(Lockers, ACustomerChangesAtOneLockerAndComesBackToIt) {
  StartQuiet();
  const Ref<Customer> customer = Arriving();
  // The locker is assigned by the time GoToLocker returns, before the walk there, so it can be
  // remembered now.
  const Ref<Locker> locker = LockerMgr().GetLocker(customer);
  const auto is_at_locker = [&] {
    return HorizontalDistance(customer->Position(), locker->CustomerPlace().Position()) < 0.2f;
  };

  ASSERT_TRUE(WaitUntil([&] { return IsDressedForSport(customer); }));
  EXPECT_TRUE(is_at_locker());
  EXPECT_LT(AngleBetween(customer->GetObject().Forward(), locker->CustomerPlace().Forward()), 1);
  EXPECT_FALSE(IsOpen(locker));
  // The locker no longer counts as used once its customer is dressed, though the same customer
  // comes back to it below.
  EXPECT_EQ(LockerMgr().GetUsedLockerNum(), 0);
  Wait(1.7);
  EXPECT_EQ(TextOf("m_CountText"), std::to_string(LockerMgr().GetLockerNum() - 1));

  ASSERT_TRUE(WaitUntil([&] { return !IsDressedForSport(customer); }, 180));
  EXPECT_TRUE(is_at_locker());
  EXPECT_TRUE(IsOpen(locker));
  ASSERT_TRUE(WaitUntil([&] { return !customer; }));
  EXPECT_EQ(LockerMgr().GetUsedLockerNum(), 0);
  EXPECT_EQ(Customers().CustomerInCount, 0);
}

TEST_F(Lockers, AFullRoomQueuesNewcomersUntilSomeoneChangesBack) {
  StartQuiet();
  const std::vector<Ref<Customer>> holders = FillTheRoom();
  const Ref<Customer> without = Standing(JustInside());
  // Asking for a locker in a full room changes nothing: none is given and the number in use stays.
  LockerMgr().AddUsedLocker(without);
  EXPECT_FALSE(LockerMgr().CheckOccupyLocker(without));
  EXPECT_EQ(LockerMgr().GetUsedLockerNum(), LockerMgr().GetLockerNum());

  for (int waiting = 0; waiting < Line().GetLineUpMaxNum(); ++waiting) Arriving();
  Wait(10);
  ASSERT_TRUE(Line().LineUpIsFull());
  EXPECT_GT(GameEntry::BusyMgr().LockerBusyTime(), 5);
  const Ref<Customer> turned_away = Arriving();
  EXPECT_TRUE(WaitUntil([&] { return !turned_away; }));

  const Ref<Customer> head = Line().LineupCustomers().front();
  const Ref<Locker> locker = LockerMgr().GetLocker(holders[0]);
  holders[0]->GoOut();
  ASSERT_TRUE(WaitUntil([&] { return !LockerMgr().CheckOccupyLocker(holders[0]); }));
  // Two frames after the holder lets go, the freed locker belongs to the head of the line and the
  // line is one shorter.
  Step(2);
  EXPECT_EQ(LockerMgr().GetLocker(head), locker);
  EXPECT_EQ(Line().LineUpNum(), Line().GetLineUpMaxNum() - 1);
}

TEST_F(Lockers, ThePlayerEnlargesTheRoomByTapsWhileItIsInUse) {
  // The last level of the first building.
  Start();
  // Found from the other side: if the second building begins at level 11, this is 10.
  const int lv = Table<DRLockerData>().GetDataRow([](const auto& row) { return row.EntityLv == 2; })->Id - 1;
  // The first run serves to read the table; the level has to be stored before the start that is
  // tested.
  Quit();
  Stored().Locker.m_Lv = lv;
  StartQuiet();
  const std::vector<Ref<Customer>> holders = FillTheRoom();
  const Ref<Locker> held = LockerMgr().GetLocker(holders[0]);
  const Ref<Customer> waiting = Arriving();
  Visit("LockerRoom1", "LockerPanel");
  EXPECT_EQ(TextOf("LockerPanel/m_EmptyNumText"), fmt::format("{0}/{0}", holders.size()));
  EXPECT_ANY_THROW(Game().Tap("LockerPanel/m_UpgradeBtn"));

  // Exactly the price: the button must work with nothing left over.
  Gold() = LockerMgr().GetUpgradePrice();
  Tap("LockerPanel/m_UpgradeBtn");
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(WaitUntil([&] { return LockerMgr().CheckOccupyLocker(waiting); }));
  EXPECT_TRUE(IsShown("LockerRoom2"));
  EXPECT_FALSE(IsShown("LockerRoom1"));
  EXPECT_EQ(ShownLockers(), Table<DRLockerData>().GetDataRow(lv + 1)->Num);
  EXPECT_FALSE(IsOpen(held));
  EXPECT_TRUE(EventSystemComponent::Instance()->Active());
  Wait(2);
  ExpectNoScreenProblems();
  Tap("LockerPanel/m_CloseBtn");
  EXPECT_TRUE(WaitUntil([] { return !IsFormOpen("LockerPanel"); }));

  Restart();
  EXPECT_EQ(GameEntry::SettingMgr().Locker.m_Lv, lv + 1);
}

// A level a tap, as fast as a player clicks; buying does not hold the next tap up. The button buys one level
// a press, held or not.
TEST_F(Lockers, EveryQuickTapBuysALevelWhileTheGoldLasts) {
  Stored().Locker.m_Lv = 4;
  StartQuiet();
  Visit("LockerRoom1", "LockerPanel");
  constexpr int kTaps = 12;
  double price = 0;
  // Levels 4 to 15 are paid for, 12 in all, which leads to level 16. A remainder below 1 is
  // allowed for rounding.
  for (int lv = 4; lv < 4 + kTaps; ++lv) price += Table<DRLockerData>().GetDataRow(lv)->UpgradePrice;
  Gold() = price;
  for (int tap = 0; tap < kTaps; ++tap) {
    Tap("LockerPanel/m_UpgradeBtn");
    Wait(0.12);
  }
  EXPECT_EQ(GameEntry::SettingMgr().Locker.m_Lv, 4 + kTaps);
  EXPECT_LT(Gold(), 1);
  Gold() = 1e30;
  // Gold is no limit now, so one more level and not several shows that holding does not repeat the
  // purchase.
  Hold("LockerPanel/m_UpgradeBtn", 1);
  EXPECT_EQ(GameEntry::SettingMgr().Locker.m_Lv, 4 + kTaps + 1);
}

// What a rebirth does to the road, here with the same pooled lockers coming back.
TEST_F(Lockers, NothingBegunBeforeAResetActsAfterItAndTheLockersWorkAgain) {
  Stored().Locker.m_Lv = 4;
  StartQuiet();
  const Ref<Customer> changing = Arriving();
  ASSERT_TRUE(WaitUntil([&] { return IsDressedForSport(changing); }));
  const Ref<Customer> walking = Arriving();
  // Due after one second, well within the five waited below, so a timer that survived would fire
  // and fail the test.
  changing->StartTimer("Late", 1, [] { ADD_FAILURE() << "a timer outlived its visit"; });

  for (const Ref<Entity>& entity : GameEntry::Entity().GetAllLoadedEntities()) {
    if (entity) GameEntry::Entity().HideEntity(*entity);
  }
  // The new level is set before UpdateAll, which brings the room in step with it. Lines and
  // lockers are cleared in between so that no old place is kept.
  GameEntry::SettingMgr().Locker.m_Lv = 1;
  GameEntry::LineUpMgr().ClearAllLineUpPoint();
  LockerMgr().ClearAllLocker();
  LockerMgr().UpdateAll({});
  Wait(5);
  EXPECT_FALSE(changing || walking);
  EXPECT_EQ(LockerMgr().GetUsedLockerNum(), 0);
  EXPECT_EQ(ShownLockers(), LockerMgr().GetLockerNum());
  // A locker still held by someone from before would make the room full too early.
  EXPECT_EQ(std::ssize(FillTheRoom()), LockerMgr().GetLockerNum());
  // Checked again because pooled bodies may now be in use for new customers, and the old handles
  // must not come alive with them.
  EXPECT_FALSE(changing || walking);
}

}  // namespace
}  // namespace fh
