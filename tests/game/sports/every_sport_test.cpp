// What must hold of each sport's layout, tables and entities.
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/templates/templates.h"
#include "framework/data_tables/data_table_component.h"
#include "game/foundation/constants.h"
#include "game/foundation/tables/asset_rows.h"
#include "game/foundation/utilities/asset_utility.h"
#include "game/presentation/entities/entity_id.h"
#include "game/presentation/taps/model_click_groups.h"
#include "game/sports/building/sport_upgrade_animation.h"
#include "game/sports/duels/duel_sport.h"
#include "game/sports/figures/multi_sport_animation.h"
#include "game/sports/figures/sport_animation_human.h"
#include "game/sports/figures/sport_prop.h"
#include "game/sports/single/base_single_sport_point.h"
#include "game/sports/single/single_sport_equipment.h"
#include "game/sports/sports_test.h"
#include "game/venue/water/water_dispenser.h"

namespace fh {
namespace {

class EverySport : public SportsTest, public testing::WithParamInterface<SportEnum> {
 protected:
  static constexpr int kLastStagesLevel = 250;

  // Built, at its last stage, with all of its places.
  void SetUp() override {
    StartQuiet();
    GameEntry::SettingMgr().GetSportSetting(GetParam())->m_Lv = kLastStagesLevel;
    Build(GetParam(), Places());
  }

  static std::string Name() { return std::string(SportName(GetParam())); }
  static int Places() { return Tables().GetSportEquipmentMaxNum(GetParam()); }
  template <class Row>
  static const DataTable<Row>& Own(const std::string& kind) {
    return GameEntry::DataTable().GetDataTable<Row>(Name() + kind);
  }

  // Its objects, which are never created. Throws when it has no row or no template.
  static Object& EntityOf(int id) {
    const DREntity* row = Table<DREntity>().GetDataRow(id);
    if (row == nullptr) throw std::out_of_range(fmt::format("there is no entity {}", id));
    const std::string asset = AssetUtility::GetEntityAsset(row->GroupName + "/" + row->AssetName);
    return const_cast<Object&>(Templates::Prototype(asset));
  }

  static void ExpectWalkable(Vec3 place, const std::string& what) {
    EXPECT_TRUE(Navigation::CanReach(JustInside(), place, Customer::kOutsideAreas)) << what;
  }

  static void ExpectBuilding(const DRSportStage& stage) {
    for (const int id : stage.VenueEntityIds) {
      Object& building = EntityOf(id);
      EXPECT_TRUE(building.GetInChildren<ModelClickGroups>()) << building.Name();
      EXPECT_TRUE(building.GetInChildren<SportUpgradeAnimation>()) << building.Name();
      for (const WaterDispenser* water : building.GetAllInChildren<WaterDispenser>()) {
        ExpectWalkable(water->CustomerPoint().Position(), "the water of " + building.Name());
      }
    }
    if (stage.BeautifyEntityId != -1) EntityOf(stage.BeautifyEntityId);
  }

  static void ExpectPlays(const SportAnimationHuman& figure, HumanEnum look, const std::string& state) {
    const std::string path = figure.GetObject().Path();
    EXPECT_TRUE(figure.Bodies()[static_cast<int>(look)]->GetAnimator().HasState(state))
        << path << ": " << state;
    EXPECT_GE(std::ssize(figure.GetSportMaterials(look)), figure.clothType) << path;
  }

  static void ExpectSinglePlayer(int place, const std::string& move, HumanEnum look) {
    const auto figure = [](int id) -> auto& { return *EntityOf(id).GetInChildren<SportAnimationHuman>(); };
    if (GetParam() == SportEnum::Arrow) {
      ExpectPlays(figure(EntityId::ArrowAnimation), look, move);
    } else if (GetParam() == SportEnum::Swimming) {
      const DRSwimmingAnimations* lane = Own<DRSwimmingAnimations>("Animations").GetDataRow(place);
      ASSERT_NE(lane, nullptr) << place;
      ExpectPlays(figure(lane->EntityId), look, lane->AnimationName);
    } else {
      const int id = GetParam() == SportEnum::Golf ? EntityId::GolfAnimation : EntityId::SkateAnimation;
      ExpectPlays(figure(id), look, GetGolfAnimationName(move, GetSexEnum(look)));
    }
  }

  static void ExpectSingleStage(const DRSingleSportStage& stage) {
    ExpectBuilding(stage);
    if (stage.PartEmptyEntityId > 0) EntityOf(stage.PartEmptyEntityId);
    for (const int id : stage.PartEntityIds) {
      EXPECT_TRUE(id <= 0 || EntityOf(id).Get<SingleSportEquipment>()) << id;
    }
    for (int place = 1; place <= Places(); ++place) {
      const bool has_move = place <= std::ssize(stage.PropAnimations);
      for (const HumanEnum look : kLooks) {
        ExpectSinglePlayer(place, has_move ? stage.PropAnimations[place - 1] : "", look);
      }
    }
  }

  static void ExpectShow(int players) {
    const DRBaseSportAnimations* row = Tables().GetSportAnimations(GetParam(), players);
    ASSERT_NE(row, nullptr) << players;
    const auto& show = EntityOf(row->EntityId).Require<SportAnimationsEntity>();
    EXPECT_GE(std::ssize(show.animationHumans), players);
    const bool walks_to_figure = dynamic_cast<BaseDuelSport*>(&Sport(GetParam())) == nullptr;
    for (const Ref<SportAnimationHuman>& figure : show.animationHumans) {
      if (walks_to_figure) ExpectWalkable(figure->Position(), figure->GetObject().Path());
      for (const HumanEnum look : kLooks) ExpectPlays(*figure, look, figure->animationName);
    }
    for (const Ref<SportAnimationProp>& prop : show.animationProps) {
      EXPECT_TRUE(prop->GetAnimator().HasState(prop->animationName)) << prop->GetObject().Path();
    }
  }

  static constexpr std::array kLooks = {HumanEnum::WhiteMan, HumanEnum::WhiteWoman, HumanEnum::BlackMan,
                                        HumanEnum::BlackWoman};
};

TEST_P(EverySport, ItsQueueWaysAndPlacesCanBeWalkedTo) {
  const BaseSport& sport = Sport(GetParam());
  const BaseSportLineUpPoint& line = sport.LineUpPoint();
  ExpectWalkable(line.CheckPoint().Position(), "the check point");
  for (int index = 0; index <= line.GetLineUpMaxNum(); ++index) {
    ExpectWalkable(line.GetLineUpPosition(index), fmt::format("place {} of the queue", index));
  }
  for (const auto& points : {sport.EnterPoints(), sport.ExitPoints(), sport.FamousRestPoints()}) {
    for (const Ref<Object>& point : points) ExpectWalkable(point->Position(), point->Path());
  }
  ASSERT_EQ(std::ssize(sport.SportPoints()), Places());
  for (int number = 1; const Ref<BaseSportPoint>& place : sport.SportPoints()) {
    EXPECT_EQ(place->Id(), number++);
    ExpectWalkable(place->CustomerPosition(), fmt::format("place {}", place->Id()));
    if (const auto duel = place.As<DuelSportPoint>())
      ExpectWalkable(duel->ExitCustomerPoint(), "a duel's exit");
  }
}

TEST_P(EverySport, EveryEntityAndClipThatItsTablesNameExists) {
  const Object& lot = EntityOf(Table<DREmptyVenueData>().GetDataRow(SportNumber(GetParam()))->VenueEntityId);
  EXPECT_EQ(lot.Tag(), Name());
  if (IsSingle(GetParam())) {
    for (const auto& stage : Own<DRSingleSportStage>("Stage")) ExpectSingleStage(stage);
    return;
  }
  for (const auto& stage : Own<DRMultiSportStage>("Stage")) {
    ExpectBuilding(stage);
    EXPECT_TRUE(stage.PropId < 0 || EntityOf(stage.PropId).Get<BaseSportProp>()) << stage.PropId;
  }
  for (int players = 1; players <= Places(); ++players) ExpectShow(players);
}

TEST_P(EverySport, AFullHouseAndOneMorePlaysPaysAndLeaves) {
  for (int count = 0; count <= Places(); ++count) Send(GetParam());
  EXPECT_TRUE(WaitUntil([] { return Customers().NormalCustomer().empty(); }, 300));
  EXPECT_EQ(Served(GetParam()), Places() + 1);
}

INSTANTIATE_TEST_SUITE_P(Sports, EverySport, testing::ValuesIn(kAllSports),
                         [](const auto& sport) { return std::string(SportName(sport.param)); });

}  // namespace
}  // namespace fh
