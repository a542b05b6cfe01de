/*
 * Checks how a sport's building follows its settings: the art of its stage, its decorations, and
 * the markers for the next lane and the next lot. The tests write a level or number into the live
 * settings and then ask for the update, since writing alone does not change the scene.
 */
#include "engine/drawing/renderer.h"
#include "game/sports/markers/plus_mgr.h"
#include "game/sports/sports_test.h"

namespace fh {
namespace {

using SportBuildings = SportsTest;
constexpr SportEnum kArrow = SportEnum::Arrow;

TEST_F(SportBuildings, AnArtUpdateAskedForDuringAnotherRunsAfterItAndTheLotIsNeverBare) {
  StartQuiet();
  std::string finished;
  Sport(kArrow).GetSetting().m_Lv = 25;
  Sport(kArrow).UpdateArt([&] { finished += "first "; });
  Sport(kArrow).GetSetting().m_Lv = 100;
  Sport(kArrow).UpdateArt([&] { finished += "second"; });
  // Looks at every frame of the exchange, as a gap of a single frame would show as a bare lot.
  for (int frame = 0; frame < 10; ++frame, Step()) {
    EXPECT_TRUE(IsShown("ArrowStage1") || IsShown("ArrowStage2") || IsShown("ArrowStage3"));
  }
  EXPECT_EQ(finished, "first second");
  EXPECT_TRUE(IsShown("ArrowStage3"));
  EXPECT_FALSE(IsShown("ArrowStage1") || IsShown("ArrowStage2") || IsShown("ArrowEquipment1"));
}

TEST_F(SportBuildings, ADecorationPopsInAfterItsBuilding) {
  StartQuiet();
  Sport(kArrow).GetSetting().m_Lv = 10;
  Sport(kArrow).UpdateArt({});
  ASSERT_TRUE(WaitUntil([] { return IsShown("ArrowDecor1"); }));
  const auto& piece = FindActive("ArrowDecor1/Model")->Require<Renderer>();
  // The decoration is already active here, and its renderer is switched on later.
  EXPECT_FALSE(piece.IsEnabled());
  Wait(0.5);
  EXPECT_TRUE(piece.IsEnabled());
}

TEST_F(SportBuildings, TheMarkersPointAtTheNextLaneAndTheNextLot) {
  Stored().Arrow.m_SportNum = 3;
  StartQuiet();
  // Lanes count from 0, so with three in use the next has index 3.
  const Vec3 fourth_lane = Sport(kArrow).SportPoints()[3]->CustomerPosition();
  EXPECT_LT(HorizontalDistance(FindActive("SportPosPlus/Plus")->Position(), fourth_lane), 0.01f);
  EXPECT_FALSE(IsShown("ShadowGroup/2"));
  EXPECT_TRUE(IsShown("ShadowGroup/3"));
  EXPECT_TRUE(IsShown("BasketballLot/Plus"));

  Sport(kArrow).GetSetting().m_SportNum = 9;
  GameEntry::PlusMgr().ActiveArrowSportPos();
  EXPECT_FALSE(IsShown("SportPosPlus/Plus"));
}

TEST_F(SportBuildings, ALotIsStakedOutOnlyAboveItsRebirthLevel) {
  StartQuiet();
  // With 2 here the lot stays away at level 2 and appears at 3.
  Edit(Table<DRSportUnlock>().GetDataRow(SportNumber(SportEnum::Basketball))).UnlockRebronNum = 2;
  for (const int level : {2, 3}) {
    GameEntry::SettingMgr().Common.RebronLv = level;
    Sports().UpdateAll({});
    Step(5);
    EXPECT_EQ(IsShown("BasketballLot"), level == 3);
  }
}

}  // namespace
}  // namespace fh
