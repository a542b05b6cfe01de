// On every rebirth level, every place on the customers' road can be walked to.
#include "game/venue/road_test.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/box_collider.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/venue_rows.h"
#include "game/venue/gates/gate.h"
#include "game/venue/gates/gate_art_mgr.h"
#include "game/venue/gates/gate_line_up_point.h"
#include "game/venue/lockers/locker.h"
#include "game/venue/lockers/locker_art_mgr.h"
#include "game/venue/queues/line_up_mgr_component.h"

namespace fh {
namespace {

// The parameter is the rebirth level that is stored before the game starts.
class Road : public RoadTest, public testing::WithParamInterface<int> {
 protected:
  // Asks for a way from the street under the customers' own area restriction. The owner only
  // serves the message.
  static void ExpectReachable(Vec3 place, const Object& owner) {
    EXPECT_TRUE(Navigation::CanReach(Street(), place, Customer::kOutsideAreas))
        << owner.Path() << " at " << place.x << ", " << place.z;
  }

  // An empty list counts as a failure, since it would otherwise pass with no place tried. The
  // failure is not fatal, so the other kinds of place are still checked.
  static void ExpectReachable(const std::vector<Ref<Object>>& marks) {
    EXPECT_FALSE(marks.empty());
    for (const Ref<Object>& mark : marks) ExpectReachable(mark->Position(), *mark);
  }
};

TEST_P(Road, EveryPlaceCanBeWalkedTo) {
  // Has to come before Start, so that the game starts out on this level.
  Stored().Common.RebronLv = GetParam();
  Start();
  ExpectReachable(CustomerBronPoint::AllPoints());
  ExpectReachable(CustomerGoOutPoint::AllPoints());
  ExpectReachable(LockerGoOutWay::Instance()->ways);
  ExpectReachable({GuideFirstBronPoint::Point()});

  // The length comes from the row with the highest id, whatever the present gate level. With a
  // LineUpMax of 6, places 0 to 5 would be tried in each line.
  const int longest_line = Table<DRGateData>().MaxIdDataRow()->LineUpMax;
  for (const LineUpPointEnum kind : {LineUpPointEnum::Gate, LineUpPointEnum::Locker}) {
    for (const Ref<LineUpPoint>& line : GameEntry::LineUpMgr().GetLineUpPoints(kind)) {
      ExpectReachable(line->GetLineUpEnterPoint(), line->GetObject());
      for (int place = 0; place < longest_line; ++place)
        ExpectReachable(line->GetLineUpPosition(place), line->GetObject());
    }
  }
  // The loop below covers only the gates that are registered, so their number is settled first.
  ASSERT_EQ(std::ssize(GatesEntityLogic::GateDict()), kGateCount);
  for (const auto& [number, gate] : GatesEntityLogic::GateDict())
    ExpectReachable({gate->GetObject().Find("m_OutPoint")});

  const std::vector<Locker*> lockers = LockerArtMgr::Instance()->Lockers();
  EXPECT_EQ(std::ssize(lockers), Table<DRLockerData>().MaxIdDataRow()->Num);
  for (int id = 1; const Locker* locker : lockers) {
    // Ids must count up from 1 without gaps, in the order of the list.
    EXPECT_EQ(locker->Id(), id++);
    ExpectReachable(locker->CustomerPlace().Position(), locker->GetObject());
  }
}

// Range leaves out its end, so the levels are 1 to 7.
INSTANTIATE_TEST_SUITE_P(RebirthLevels, Road, testing::Range(1, 8));

// Runs once and has no parameter, so GetParam must not be called here.
TEST_F(Road, TheWayToEveryLockerStaysInsideTheBuildingOfItsLevel) {
  Start();
  for (const DRLockerData& level : Table<DRLockerData>()) {
    // The level is written straight into the settings. UpdateAll and the steps after it let the
    // venue follow before the room and the paths are measured.
    GameEntry::SettingMgr().Locker.m_Lv = level.Id;
    LockerMgr().UpdateAll({});
    Step(3);
    const Bounds room =
        RequireActive(fmt::format("LockerRoom{}", level.EntityLv)).Require<BoxCollider>().WorldBounds();
    for (const Locker* locker : LockerArtMgr::Instance()->Lockers()) {
      // The list can hold lockers beyond this level's number. Were Num 10, locker 11 and those
      // after it would be skipped.
      if (locker->Id() > level.Num) continue;
      for (const Vec3 corner :
           Navigation::FindPath(JustInside(), locker->CustomerPlace().Position()).corners) {
        // Only the sides with the least x and z are compared. The first corner beyond them ends
        // the test.
        ASSERT_TRUE(corner.x > room.min.x && corner.z > room.min.z) << "locker " << locker->Id();
      }
    }
  }
}

}  // namespace
}  // namespace fh
