// The tables that come with the game load, agree with each other, and avoid the traps of docs/content.md.
#include <algorithm>
#include <climits>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/assets.h"
#include "game/foundation/tables/asset_rows.h"
#include "game/foundation/tables/content_row.h"
#include "game/foundation/tables/goal_rows.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/foundation/tables/reward_rows.h"
#include "game/foundation/tables/sport_info_rows.h"
#include "game/foundation/tables/sport_rows.h"
#include "game/foundation/tables/team_rows.h"
#include "game/foundation/tables/venue_rows.h"
#include "game/foundation/utilities/asset_utility.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/sports/sport_enum.h"
#include "game/tables_test.h"

namespace fh {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::Eq;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

// Passes for an id that has a row in the entity table. The lookup happens when the matcher runs,
// so the tables must be loaded by then.
MATCHER(IsEntity, "") { return Table<DREntity>().HasDataRow(arg); }
// The caller names the value that stands for no entity, because the tables differ: follow effects
// and parts use 0, props and beautifying entities use -1.
auto IsEntityOrNone(int none) { return AnyOf(Eq(none), IsEntity()); }

// Counts up beside the rows, so a hole, a duplicate or a wrong start shows at the first row that
// is off. With first = 1 and ids 1, 2, 4, the third row is compared with 3 and fails.
template <class Row>
void ExpectIdsWithoutGaps(const DataTable<Row>& table, int first) {
  int expected = first;
  for (const Row& row : table) EXPECT_EQ(row.Id, expected++) << table.Name();
  // An empty table would pass the loop without one comparison.
  EXPECT_GT(table.Count(), 0) << table.Name();
}

template <class... Rows>
void ExpectNumberedFromOne() {
  (ExpectIdsWithoutGaps(Table<Rows>(), 1), ...);
}

// Every step but the last has a price, and the last has none: that is what ends an upgrade.
template <class Row, class Price>
void ExpectPricedUpToTheLast(const DataTable<Row>& table, Price price) {
  // The last row is recognised by its address, so the loop must bind references to the table's own
  // rows; a copy would not equal what MaxIdDataRow returns.
  for (const Row& row : table) {
    // One equality checks both directions: a middle row priced 0 gives false against true, and a
    // last row with a price gives true against false.
    EXPECT_EQ(row.*price > 0, &row != table.MaxIdDataRow()) << table.Name() << " row " << row.Id;
  }
}

class ShippedTables : public TablesTest {
 protected:
  ShippedTables() { LoadAllTables(); }
};

TEST_F(ShippedTables, EveryFileIsListedAndLoads) {
  const auto files = Assets::List("Assets/GameMain/DataTables", ".txt");
  // Must change together with the number of table files. It also catches an empty listing, which
  // the loop below would pass in silence.
  EXPECT_THAT(files, SizeIs(94));
  for (const std::string& file : files)
    EXPECT_TRUE(tables.HasDataTable(AssetUtility::GetAssetName(file))) << file;
}

TEST_F(ShippedTables, TablesThatAreWalkedOrDrawnFromHaveNoGaps) {
  ExpectNumberedFromOne<DRCustomer, DRGateData, DRGateUnlock, DRLockerData, DRMarketingData, DRRebronData,
                        DRSportUnlock, DRSportCameraFocus, DREmptyVenueData, DRSignIn, DRSignInWith4Weeks,
                        DRGrowGift, DRSevenActivityTask, DRSevenActivityPointReward, DRTeamFeature,
                        DRMatchTeamInformation>();
  ExpectIdsWithoutGaps(Table<DRCardInfo>(), 0);
  ExpectPricedUpToTheLast(Table<DRGateData>(), &DRGateData::Gate6Upgrade);
  ExpectPricedUpToTheLast(Table<DRLockerData>(), &DRLockerData::UpgradePrice);
  ExpectPricedUpToTheLast(Table<DRMarketingData>(), &DRMarketingData::UpgradePrice);
}

TEST_F(ShippedTables, EveryRebirthLevelHasItsVenue) {
  for (const DRRebronData& row : Table<DRRebronData>()) {
    SCOPED_TRACE(row.Id);
    EXPECT_THAT((std::vector{row.EntityId, row.LockersId, row.BusId, row.GatesId, row.VendingsId}),
                Each(IsEntity()));
    EXPECT_THAT(row.CarIds, Each(IsEntity()));
    EXPECT_THAT(row.LockerPlaneIds, Each(IsEntity()));
    EXPECT_THAT(row.LockerPlaneIds, SizeIs(Ge(Table<DRLockerData>().MaxIdDataRow()->EntityLv)));
    EXPECT_THAT(row.CameraArea, SizeIs(4));
    // Later tests index this list with SportNumber - 1, so it needs one entry for each sport.
    EXPECT_THAT(row.VenueLevelLimits, SizeIs(kSportCount));
    EXPECT_EQ(row.PreviewItemIds.empty(), row.Id == 1);
    for (const int item : row.PreviewItemIds) EXPECT_TRUE(Table<DRRebronItemPreviewData>().HasDataRow(item));
    // Below half of INT_MAX the value still fits an int after doubling: 1,073,741,822 twice is
    // 2,147,483,644, three short of the limit.
    EXPECT_LT(row.TotalMultiple, INT_MAX / 2) << "shown as an int, after its card";
  }
  for (const auto& row : Table<DRCustomer>()) EXPECT_THAT(row.EntityID, IsEntity());
  for (const auto& row : Table<DREmptyVenueData>()) EXPECT_THAT(row.VenueEntityId, IsEntity());
  for (const auto& row : Table<DRFamous>()) EXPECT_THAT(row.FamousModel, IsEntity());
}

TEST_F(ShippedTables, LockersOutnumberTwiceThePlacesOfAFullVenue) {
  int places = 0;
  for (const SportEnum sport : kAllSports) {
    places += tables.GetDataTable<DRSportEquipment>(std::string(SportName(sport)) + "Equipment").Count();
  }
  EXPECT_GT(Table<DRLockerData>().MaxIdDataRow()->Num, 2 * places);
}

TEST_F(ShippedTables, NoCardTakesAPriceOrATimeToZero) {
  const int cap = Table<DRCardInfo>().MaxIdDataRow()->MaxLevel;
  for (const DRCardInfo& card : Table<DRCardInfo>()) {
    // Cards 10 to 19 and from 31 up are taken as reductions in percent, so a new card added above
    // 31 falls under this rule without an edit here. With a cap of 10, RewardNum 9 reaches 90 and
    // passes, while 10 reaches 100 and fails.
    const bool takes_off = (card.Id >= 10 && card.Id <= 19) || card.Id >= 31;
    EXPECT_FALSE(takes_off && card.RewardNum * cap >= 100) << card.Id;
    EXPECT_THAT(card.NeedExp, SizeIs(cap)) << card.Id;
  }
}

TEST_F(ShippedTables, EveryDrawHasACardForANewPlayer) {
  // Ids and weights are paired by position, hence the equal sizes. The ASSERT inside returns from
  // this lambda alone, so a missing card ends the check of one box while the following boxes are
  // still checked.
  const auto expect_drawable = [](const std::vector<int>& ids, const std::vector<int>& weights) {
    EXPECT_EQ(ids.size(), weights.size());
    int at_start = 0;
    for (const int id : ids) {
      const DRCardInfo* card = Table<DRCardInfo>().GetDataRow(id);
      ASSERT_NE(card, nullptr) << id;
      // Adds 1 for a card that is not hidden and whose FarmId is no higher than Arrow's number,
      // the sport a new player starts with.
      at_start += card->Hidden == 0 && card->FarmId <= SportNumber(SportEnum::Arrow);
    }
    EXPECT_GT(at_start, 0);
  };
  for (const DRBoxInfo& box : Table<DRBoxInfo>()) expect_drawable(box.CardID, box.CardIDWeight);
  const DRTurntable& wheel = *Table<DRTurntable>().GetDataRow(1);
  expect_drawable(wheel.CardID, wheel.CardIDWeight);
  EXPECT_THAT((std::vector{wheel.Icon, wheel.Type, wheel.TypeWeight, wheel.GoldNum}), Each(SizeIs(6)));
}

TEST_F(ShippedTables, EveryCalendarDayPays) {
  const auto expect_paying = [](const auto& calendar) {
    EXPECT_EQ(calendar.Count(), 28);
    for (const DRSignIn& day : calendar) {
      EXPECT_THAT(day.AwardType, AllOf(Ge(1), Le(4))) << day.Id;
      EXPECT_GT(day.AwardParameter, 0) << day.Id;
    }
  };
  expect_paying(Table<DRSignIn>());
  expect_paying(Table<DRSignInWith4Weeks>());
}

TEST_F(ShippedTables, TuningIsWithinWhatItsReadersNeed) {
  const DRContent& content = *Table<DRContent>().GetDataRow(1);
  EXPECT_GE(content.Vendingmin, 1);
  EXPECT_THAT(content.Vendingtime, SizeIs(2));
  EXPECT_THAT(content.Vendingnum, SizeIs(2));
  EXPECT_EQ(content.Limitedaward.size(), content.AwardMulti.size());
  EXPECT_GT(content.Recommendtime, 1);
  EXPECT_LT(content.Vipspeed, 100);
}

// What the windfall forms promise must be what they can pay: double income banks no more than a day's
// grants hold, and the wheel never shows one sum under two icons and gives its commonest sector the least.
// The investor's first visit of a day pays in full, and every visit past the last threshold pays at least
// eight seconds of profit at every rebirth level, which is worth a video. Those in between may pay little: on
// the first day they fall in the first three minutes, where any gold brings basketball sooner.
TEST_F(ShippedTables, WindfallsPayWhatTheirFormsPromise) {
  const DRContent& content = *Table<DRContent>().GetDataRow(1);
  EXPECT_FLOAT_EQ(content.Viplimit, content.Viptime * ADMgrComponent::kGrantsPerDay);

  const DRTurntable& wheel = *Table<DRTurntable>().GetDataRow(1);
  std::vector<std::pair<int, int>> gold;  // weight, minutes
  for (size_t slot = 0; slot < wheel.Type.size(); ++slot)
    if (wheel.Type[slot] == 0) gold.emplace_back(wheel.TypeWeight[slot], wheel.GoldNum[slot]);
  ASSERT_GE(gold.size(), 2U);
  // Commonest sector first. Pairs compare by weight and then by minutes, so sectors of equal
  // weight end up adjacent, where the next loop finds them.
  std::sort(gold.begin(), gold.end(), std::greater<>());
  for (size_t i = 1; i < gold.size(); ++i) {
    // Going down the list, weight must strictly fall and minutes strictly rise. Sectors (30, 5),
    // (20, 10), (10, 30) pass; (30, 10), (20, 10) fail because the rarer one pays the same.
    EXPECT_GT(gold[i - 1].first, gold[i].first) << "two gold sectors are as common";
    EXPECT_LT(gold[i - 1].second, gold[i].second) << "a rarer gold sector pays no more";
  }

  ASSERT_FALSE(content.Limitedaward.empty());
  ASSERT_EQ(content.AwardMulti.size(), content.Limitedaward.size());
  EXPECT_TRUE(std::is_sorted(content.Limitedaward.begin(), content.Limitedaward.end()));
  EXPECT_GE(content.Limitedaward.front(), 0) << "the first visit of a day is cut";
  for (const DRRebronData& level : Table<DRRebronData>()) {
    EXPECT_LE(level.Vipcashmin, level.Vipcashmax) << "rebirth level " << level.Id;
    // Vipcashmin is in minutes, hence the 60, and is the low end of the level's payout. With a
    // last multiplier of 0.1, a minimum of 2 minutes gives 12 seconds and passes; 1 minute gives 6
    // and fails.
    EXPECT_GE(content.AwardMulti.back() * level.Vipcashmin * 60, 8.0F) << "rebirth level " << level.Id;
  }
}

TEST_F(ShippedTables, GoalsAndTeamsNameRowsThatExist) {
  for (const DRGuideData& guide : Table<DRGuideData>()) {
    for (const int step : guide.GuideStepIds) EXPECT_TRUE(Table<DRGuideStepData>().HasDataRow(step)) << step;
  }
  for (const DRGuideStepData& step : Table<DRGuideStepData>()) {
    EXPECT_THAT(step.FollowEffectId, IsEntityOrNone(0)) << step.Id;
    EXPECT_TRUE(step.SoundId == 0 || Table<DRSound>().HasDataRow(step.SoundId)) << step.Id;
  }
  for (const DRMainTask& task : Table<DRMainTask>()) {
    // Tasks of types 2 to 4 name a sport in BuildId; for the other types the field must hold
    // exactly -1.
    const bool of_a_sport = task.Type >= 2 && task.Type <= 4;
    EXPECT_TRUE(of_a_sport ? IsSport(ToSportEnum(task.BuildId)) : task.BuildId == -1) << task.Id;
  }
  for (const DRSevenActivityTask& day : Table<DRSevenActivityTask>()) {
    for (const int task : day.ActivityDate)
      EXPECT_TRUE(Table<DRSevenActivityTaskConfig>().HasDataRow(task)) << task;
  }
  for (const DRTeamInformation& team : Table<DRTeamInformation>()) {
    EXPECT_THAT(team.TeamLogo, SizeIs(Ge(8)));
    for (const int logo : team.TeamLogo) EXPECT_TRUE(Table<DRTeamLogoUnlock>().HasDataRow(logo)) << logo;
  }
}

// Runs its tests once per sport. Own puts the name of the sport under test before the kind of
// table, so "Stage" opens ArrowStage in one run and GolfStage in another; the caller must supply
// the row type that table was loaded with.
class ShippedSportTables : public ShippedTables, public testing::WithParamInterface<SportEnum> {
 protected:
  template <class Row>
  const DataTable<Row>& Own(const char* kind) const {
    return tables.GetDataTable<Row>(std::string(SportName(GetParam())) + kind);
  }

  int Places() const { return Own<DRSportEquipment>("Equipment").Count(); }
  // The highest id, not the row count: levels start at 0, so rows 0 to 400 give 400.
  int MaxLevel() const { return Own<DRSportBase>("Base").MaxIdDataRow()->Id; }

  template <class Stage, class Time>
  void ExpectStagesAndTimes() {
    int next_level = 1;
    for (const Stage& stage : Own<Stage>("Stage")) {
      // The exchange hands back the level expected now and stores the one after this stage. For
      // stages 1-10 and 11-25 it compares 1 with 1, then 11 with 11, and leaves 26; a gap or an
      // overlap breaks the chain.
      EXPECT_EQ(std::exchange(next_level, stage.MaxLv + 1), stage.MinLv);
      EXPECT_THAT(stage.VenueEntityIds, AllOf(SizeIs(Ge(1)), Each(IsEntity())));
      EXPECT_THAT(stage.BeautifyEntityId, IsEntityOrNone(-1));
    }
    EXPECT_EQ(next_level, MaxLevel() + 1);
    ExpectIdsWithoutGaps(Own<Time>("Time"), 1);
    ExpectPricedUpToTheLast(Own<Time>("Time"), &Time::UpgradePrice);
    for (const Time& row : Own<Time>("Time")) EXPECT_GT(row.Time, 0);
  }

  template <class Show>
  void ExpectAShowPerPlace() {
    ExpectIdsWithoutGaps(Own<Show>("Animations"), 1);
    EXPECT_EQ(Own<Show>("Animations").Count(), Places());
    for (const Show& show : Own<Show>("Animations")) EXPECT_THAT(show.EntityId, IsEntity());
  }
};

TEST_P(ShippedSportTables, UpgradesRunWithoutGapsToTheHighestLimit) {
  const auto& levels = Own<DRSportBase>("Base");
  ExpectIdsWithoutGaps(levels, 0);
  ExpectPricedUpToTheLast(levels, &DRSportBase::UpgradePrice);
  // SportNumber starts at 1 and the list at 0, hence the subtraction. The levels must reach as
  // high as the last rebirth allows, or the venue would run out of rows before its limit.
  EXPECT_GE(MaxLevel(),
            Table<DRRebronData>().MaxIdDataRow()->VenueLevelLimits.at(SportNumber(GetParam()) - 1));
  ExpectIdsWithoutGaps(Own<DRSportEquipment>("Equipment"), 1);
  ExpectPricedUpToTheLast(Own<DRSportEquipment>("Equipment"), &DRSportEquipment::UnlockPrice);
  ExpectIdsWithoutGaps(Own<DRSportCoach>("Coach"), 0);
  ExpectPricedUpToTheLast(Own<DRSportCoach>("Coach"), &DRSportCoach::NextEffect);
}

// A timed match whose minutes hold a venue's last levels ranks by how much they raised the profit. Were one
// of them a big stage, the match would take the first rank and pay more than the rebirth that comes next.
TEST_P(ShippedSportTables, TheLastLevelsOfALaterVenueAtMostDoubleItsProfit) {
  // Stage ranges include both ends. A level outside them all, such as 0, yields 0.
  const auto multiple_in = [](const auto& stages, int level) {
    double multiple = 0;
    for (const auto& stage : stages) {
      if (stage.MinLv <= level && level <= stage.MaxLv) multiple = stage.TotalMultiple;
    }
    return multiple;
  };
  const auto profit_at = [&](int level) {
    // Single and multi sports keep different row types under the same "Stage" name, so the type
    // has to be chosen before the table is opened.
    const double multiple = IsSingle(GetParam()) ? multiple_in(Own<DRSingleSportStage>("Stage"), level)
                                                 : multiple_in(Own<DRMultiSportStage>("Stage"), level);
    return Own<DRSportBase>("Base").GetDataRow(level)->BaseProduction * multiple;
  };
  for (const DRRebronData& rebirth : Table<DRRebronData>()) {
    if (rebirth.Id == 1) continue;
    const int limit = rebirth.VenueLevelLimits.at(SportNumber(GetParam()) - 1);
    // Compares the limit with the level ten below it. If level 90 earns 50, level 100 may earn at
    // most 100. A stage that begins in between and lifts the multiple from 2 to 5 fails even with
    // an unchanged BaseProduction.
    EXPECT_LE(profit_at(limit), 2 * profit_at(limit - 10)) << "rebirth level " << rebirth.Id;
  }
}

TEST_P(ShippedSportTables, EveryLevelAndPlaceHasSomethingToShow) {
  if (!IsSingle(GetParam())) {
    ExpectStagesAndTimes<DRMultiSportStage, DRMulSportTime>();
    ExpectAShowPerPlace<DRBaseSportAnimations>();
    for (const auto& stage : Own<DRMultiSportStage>("Stage")) EXPECT_THAT(stage.PropId, IsEntityOrNone(-1));
    return;
  }
  ExpectStagesAndTimes<DRSingleSportStage, DRSportTime>();
  if (GetParam() == SportEnum::Swimming) ExpectAShowPerPlace<DRSwimmingAnimations>();
  for (const auto& stage : Own<DRSingleSportStage>("Stage")) {
    EXPECT_THAT(stage.PropAnimations, SizeIs(Places()));
    // Parts line up with places, so the list has full length even where a place has no part; 0
    // fills that slot.
    EXPECT_THAT(stage.PartEntityIds, AllOf(SizeIs(Places()), Each(IsEntityOrNone(0))));
    EXPECT_THAT(stage.PartEmptyEntityId, IsEntityOrNone(0));
  }
}

INSTANTIATE_TEST_SUITE_P(Sports, ShippedSportTables, testing::ValuesIn(kAllSports),
                         [](const auto& sport) { return std::string(SportName(sport.param)); });

}  // namespace
}  // namespace fh
