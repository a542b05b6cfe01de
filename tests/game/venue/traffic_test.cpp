/*
 * Watches the road traffic: a bus that brings customers, the cars in two lanes, and the offer that
 * gives a bus for a watched video. Vehicles are found among the loaded entities by the type of
 * their logic and judged by where they are. Two tests create the bus directly; the other two go
 * through the button and the form, with a video and with ads removed.
 */
#include <set>

#include "engine/ui/rect_transform.h"
#include "framework/entities/entity_component.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/venue/road_test.h"
#include "game/venue/traffic/bus_entity_logic.h"
#include "game/venue/traffic/car_entity_logic.h"
#include "game/venue/traffic/car_mgr_component.h"
#include "game/venue/traffic/ways.h"

namespace fh {
namespace {

class Traffic : public RoadTest {
 protected:
  static CarMgrComponent& Cars() { return GameEntry::CarMgr(); }

  template <class Logic>
  static std::vector<Ref<Object>> Shown() {
    std::vector<Ref<Object>> vehicles;
    for (const Ref<Entity>& entity : GameEntry::Entity().GetAllLoadedEntities()) {
      if (entity->LogicAs<Logic>() != nullptr) vehicles.emplace_back(entity->GetObject());
    }
    return vehicles;
  }

  void OpenOffer() {
    ASSERT_TRUE(WaitUntil([] { return IsShown("HUDPanel/m_BusBtn"); }, 61));
    Tap("HUDPanel/m_BusBtn");
    ASSERT_TRUE(WaitForForm("BusPanel"));
  }
};

class BusAtFrameRate : public Traffic, public testing::WithParamInterface<int> {};

TEST_P(BusAtFrameRate, ArrivesUnloadsAndLeaves) {
  options.fps = GetParam();
  StartQuiet();
  Cars().CreateBus(30);
  Step(3);
  const Ref<Object> bus = Shown<BusEntityLogic>().at(0);
  const Vec3 stop = BusWay::Instance()->FirstHalfWayPoints().back()->Position();
  std::vector<Ref<Customer>> seen;
  const auto count_newcomers = [&] {
    const auto before = std::exchange(seen, Customers().NormalCustomer());
    // A newcomer was not in the list at the last count and is within 7 of the stop, so people who
    // appear elsewhere are left out.
    return std::ranges::count_if(seen, [&](const Ref<Customer>& customer) {
      return std::ranges::count(before, customer) == 0 &&
             glm::distance(customer->GetObject().Position(), stop) < 7;
    });
  };
  // The bus has to land exactly on the stop, as the loop below tells standing from driving by
  // equality.
  ASSERT_TRUE(WaitUntil([&] { return bus->Position() == stop; }, 5));

  double stood = 0;
  long unloaded = 0;
  // Sixty seconds bound the loop in case the bus does not leave.
  for (; bus->Position() == stop && stood < 60; stood += Game().FrameSeconds()) {
    unloaded += count_newcomers();
    Step();
  }
  EXPECT_EQ(unloaded, 30);
  // Each wait may end up to a frame late.
  EXPECT_THAT(stood, testing::AllOf(testing::Ge(27), testing::Le(27 + 35 * Game().FrameSeconds())));
  EXPECT_TRUE(WaitUntil([] { return !Cars().HasBus(); }));
}

// The allowed stand depends on the rate: 27 to about 27.6 seconds at 60 frames a second, 27 to 34
// at 5.
INSTANTIATE_TEST_SUITE_P(Traffic, BusAtFrameRate, testing::Values(60, 5));

TEST_F(Traffic, CarsComeAndGoBothWaysButKeepOffTheSideOfABus) {
  options.fps = 5;
  StartQuiet();
  std::set<std::string> names;
  const auto lanes_of_new_cars = [&](double seconds) {
    std::set<long> lanes;
    for (double time = 0; time < seconds; ++time) {
      Wait(1);
      for (const Ref<Object>& car : Shown<CarEntityLogic>()) {
        // The set of names outlives the call, so a car is counted the first time it is seen and a
        // later call reports new cars alone.
        if (names.insert(car->Name()).second) lanes.insert(std::lround(car->Position().x));
      }
    }
    return lanes;
  };
  EXPECT_THAT(lanes_of_new_cars(120), testing::SizeIs(2));
  EXPECT_THAT(names, testing::IsSupersetOf({"Car-1", "Car-11"}));
  EXPECT_LE(Shown<CarEntityLogic>().size(), 7u);

  // The test above expects 30 passengers out in about 27 seconds, 0.9 each. At that pace 150 take
  // 135 seconds, which outlasts the 120 watched.
  Cars().CreateBus(150);
  const long far_lane = std::lround(CarWay::CarWays().at(1)->WayPoints()[0]->Position().x);
  EXPECT_THAT(lanes_of_new_cars(120), testing::ElementsAre(far_lane));
}

TEST_F(Traffic, TheOfferPaysForAWatchedVideoAndNotForAFailedOne) {
  Start();
  OpenOffer();
  EXPECT_THAT(TextOf("BusPanel/m_Text"), testing::HasSubstr("30"));
  ExpectNoScreenProblems();
  Game().SetVideoMode(VideoMode::Fail);
  Tap("BusPanel/m_Btn");
  Wait(1);
  EXPECT_FALSE(Cars().HasBus());

  Game().SetVideoMode(VideoMode::Succeed);
  Tap("BusPanel/m_Btn");
  Wait(1);
  EXPECT_TRUE(Cars().HasBus());
  EXPECT_FALSE(IsFormOpen("BusPanel"));
  EXPECT_FALSE(CameraActionMgr::Instance()->CanInput);
  const double bought = Game().WallClock();
  // The banner that says so leaves the main screen's columns of buttons to be seen.
  ASSERT_TRUE(WaitUntil([] { return IsShown("TiaoFu/text"); }, 1));
  Wait(0.5);
  const Rect banner = RectTransform::Of(FindActive("TiaoFu/text")->Parent())->WorldRect();
  for (const char* column : {"HUDPanel/edgeColumns", "HUDPanel/edgeColumns[2]"}) {
    ASSERT_TRUE(IsShown(column)) << column;
    EXPECT_TRUE(RectTransform::Of(FindActive(column))->WorldRect().Intersection(banner).IsEmpty()) << column;
  }
  // Counted from the moment in bought: if 0.8 seconds have gone, 4.2 are left before the camera
  // must take input again.
  Wait(5 - (Game().WallClock() - bought));
  EXPECT_TRUE(CameraActionMgr::Instance()->CanInput);
}

TEST_F(Traffic, ADeclinedOfferComesBackAndIsFreeWithAdsRemoved) {
  Stored().ADSetting.IsRemovedAD = true;
  Start();
  OpenOffer();
  Back();
  // The declined offer must still be away after 55 seconds, and OpenOffer then gives it another 61
  // to return.
  Wait(55);
  EXPECT_FALSE(IsShown("HUDPanel/m_BusBtn"));
  OpenOffer();
  Tap("BusPanel/m_Btn2");
  EXPECT_TRUE(Cars().HasBus());
  // With ads removed the host must not be asked for a video.
  EXPECT_THAT(HostCalls("ShowReward"), testing::IsEmpty());
}

}  // namespace
}  // namespace fh
