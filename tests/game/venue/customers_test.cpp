/*
 * Runs the game and watches its customers through the list that Customers() returns and through
 * their positions. Tests that follow one person call StartQuiet; those that need real arrivals
 * call Start. A handle goes empty when its visit ends, while the body behind it returns to a pool,
 * and one test rests on that difference. The last test plays a crowded hour and judges each
 * customer's walk frame by frame.
 */
#include <set>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/venue/gates/gate.h"
#include "game/venue/gates/gate_art_mgr.h"
#include "game/venue/road_test.h"

namespace fh {
namespace {

using Visitors = RoadTest;

TEST_F(Visitors, ComeAtTheMarketingRate) {
  Start();
  ASSERT_TRUE(WaitUntil([] { return !GateMgr().IsLoginFast(); }));
  // A later customer gets a smaller entity ID, and the newest stands at the back of the list. An
  // ID below this one thus belongs to somebody who came after the count began.
  const int before = Customers().NormalCustomer().back()->entityID;
  std::set<int> seen;
  // The volume is a rate per minute: at 20 a minute the interval is 3 seconds and the loop watches
  // for 30. One arrival more or less is allowed below, as the window need not begin at an arrival.
  const float interval = 60 / GameEntry::MarketingMgr().GetCustomerMinuteBronSpeedVolume();
  for (const double until = Time::Now() + 10 * interval; Time::Now() < until; Step()) {
    for (const Ref<Customer>& customer : Customers().NormalCustomer()) {
      if (customer->entityID < before) seen.insert(customer->entityID);
    }
  }
  EXPECT_NEAR(seen.size(), 10, 1);
}

TEST_F(Visitors, APathWalkReportsItsFirstAndLastPointOnceEach) {
  StartQuiet();
  const Ref<Customer> customer = Standing(JustInside());
  const std::vector<Ref<Object>>& way = LockerGoOutWay::Instance()->ways;
  std::string log;
  const auto first = [&](Ref<Customer> walker) { log += fmt::format("first{} ", walker->ContinuityCount()); };
  const auto last = [&](Ref<Customer> walker) { log += fmt::format("last{} ", walker->ContinuityCount()); };
  customer->ContinuityGoTo(way, last, 0, first);
  Wait(10);
  EXPECT_EQ(log, "first1 last2 ");
  // Two is past the last point, so nothing is left to walk and both callbacks run inside the call,
  // with no frame in between.
  customer->ContinuityGoTo(way, last, 2, first);
  EXPECT_EQ(log, "first1 last2 first2 last2 ");
}

TEST_F(Visitors, APooledBodyStartsItsNextVisitAfresh) {
  StartQuiet();
  const Ref<Customer> visit = Standing(Street());
  // The reference stays with the pooled body after the handle goes empty, so the next visit can be
  // compared with this one.
  const Customer& body = *visit;
  const float own_speed = body.NavMeshAgent().speed;
  visit->SetWalkSpeed(2);
  visit->SportedEnums.push_back(SportEnum::Arrow);
  visit->NavMeshAgent().areaMask = Customer::kInsideAreas;
  EntityExtension::TryHideEntity(visit->entityID);

  // Looks are drawn at random, so it takes a few arrivals until this body is wanted again.
  ASSERT_TRUE(WaitUntil([&] {
    Customers().CreateCustomer(Street());
    return body.GetObject().IsActive();
  }));
  // The old handle must stay empty although the same body is active again, or its holder would
  // command a stranger.
  EXPECT_FALSE(visit);
  EXPECT_EQ(body.NavMeshAgent().speed, own_speed);
  EXPECT_EQ(body.NavMeshAgent().areaMask, Customer::kOutsideAreas);
  EXPECT_THAT(body.SportedEnums, testing::IsEmpty());
}

TEST_F(Visitors, TheTutorialsCustomerStandsStillAndHoldsItsWordsWhilePaused) {
  StartQuiet();
  GameEntry::SettingMgr().Guide.GuideId = 1;
  Customers().GuideFirstBron();
  GameEntry::SettingMgr().Guide.GuideId = GuideSetting::kNoGuide;
  ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(GameEntry::GuideMgr().GuideCustomer); }));
  const Ref<Customer> guide = GameEntry::GuideMgr().GuideCustomer;

  guide->PauseGuideCustomer();
  const Vec3 held_at = guide->Position();
  Wait(2);
  EXPECT_LT(HorizontalDistance(guide->Position(), held_at), 0.01f);
  EXPECT_TRUE(guide->IsShowPopWord());

  Game().Look("Customer-1");
  // The customer is due to speak, but the effect stays off the screen until the resume.
  EXPECT_FALSE(IsShown("PopWordEffect"));
  guide->ResumeGuideCustomer();
  Wait(0.5);
  EXPECT_TRUE(IsShown("PopWordEffect"));
  EXPECT_TRUE(FindActive("PopWordEffect")->GetInChildren<Canvas>()->IsOverScene())
      << "the amounts that float over the gate are drawn under the words";
  EXPECT_NEAR(HorizontalDistance(guide->Position(), held_at), 3, 0.2);
}

TEST_F(Visitors, InACrowdedHourNobodyIsStuckOrCrossesAFenceOrAWall) {
  constexpr double kLongestVisit = 900;
  constexpr float kLaneHalfWidth = 0.6f;
  constexpr float kDoorHalfWidth = 1.2f;
  constexpr int kBasketballPlaces = 4;
  Stored().Marketing.m_Lv = 30;
  Stored().Locker.m_Lv = 5;
  for (const int gate : {2, 3}) Stored().GateGroup.AddOpenedGate(gate);
  Stored().SportGroup.m_OpenedSports.push_back(SportEnum::Basketball);
  Stored().Basketball.m_SportNum = kBasketballPlaces;
  options.fps = 15;
  Start();
  CommonSetting& common = GameEntry::SettingMgr().Common;
  const int played_basketball = common.GetSportForeverSetting(SportEnum::Basketball).sportedCustomerCount;

  const float fence = GateArtMgr::GetGate(1)->GetObject().Position().x;
  const auto is_opening = [](float z, bool inwards) {
    // Outwards the one opening is the lane at the point just inside, with twice the width of a
    // gate: 1.2 to either side against 0.6.
    if (!inwards) return std::abs(z - JustInside().z) < 2 * kLaneHalfWidth;
    return std::ranges::any_of(GatesEntityLogic::GateDict(), [z](const auto& gate) {
      return gate.second->IsShow() && std::abs(z - gate.second->GetObject().Position().z) < kLaneHalfWidth;
    });
  };
  const Bounds room = RequireActive("LockerRoom1").Require<BoxCollider>().WorldBounds();
  const Vec3 door = RequireActive("LockerRoom1/Doorway").Position();
  const auto is_in_room = [&](Vec3 at) {
    return Rect::Between({room.min.x, room.min.z}, {room.max.x, room.max.z}).Contains({at.x, at.z});
  };

  struct Track {
    Vec3 position;
    double since;
  };
  std::map<int, Track> tracks;
  int entered = 0;
  int most_in_first_half = 0;
  for (const double start = Time::Now(); Time::Now() < start + 3600; Step()) {
    if (Time::Now() < start + 1800) most_in_first_half = std::max(most_in_first_half, ShownEntityCount());
    for (const Ref<Customer>& customer : Customers().NormalCustomer()) {
      const Vec3 now = customer->Position();
      // try_emplace leaves an existing track alone, so since keeps the time of first sight. For a
      // newcomer before equals now, and no crossing is reported in that frame.
      Track& track = tracks.try_emplace(customer->entityID, Track{now, Time::Now()}).first->second;
      const Vec3 before = std::exchange(track.position, now);
      ASSERT_LT(Time::Now() - track.since, kLongestVisit) << "at " << now.x << ", " << now.z;
      if ((before.x < fence) != (now.x < fence)) {
        ASSERT_TRUE(is_opening(now.z, now.x < fence)) << "at z " << now.z;
        // The inside lies at smaller x. A crossing outwards adds 0, so this counts entries alone.
        entered += now.x < fence;
      }
      // Seen from above, a customer may change between in and out near the doorway alone;
      // elsewhere it means a walk through a wall.
      if (is_in_room(before) != is_in_room(now)) {
        ASSERT_LT(HorizontalDistance(now, door), kDoorHalfWidth)
            << "from " << before.x << ", " << before.z << " to " << now.x << ", " << now.z;
      }
    }
  }
  EXPECT_GT(entered, 500);
  EXPECT_GT(common.GetSportForeverSetting(SportEnum::Basketball).sportedCustomerCount - played_basketball,
            300);
  // Catches entities that pile up: with a peak of 100 in the first half hour, fewer than 120 may
  // be shown at the end.
  EXPECT_LT(ShownEntityCount(), most_in_first_half * 1.2);
}

}  // namespace
}  // namespace fh
