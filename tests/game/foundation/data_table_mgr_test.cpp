/*
 * Checks which table row the manager picks for a sport. Each test changes or reads the levels in
 * settings and asks rows for the matching row; the fixture loads the tables. Covered are the
 * ordinary lookup, the borders of a stage, levels past the end of the tables, and sports of the
 * wrong kind.
 */
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/tables_test.h"

namespace fh {
namespace {

class DataTableMgr : public TablesTest {
 protected:
  // The members below are initialised before this body runs, so both components are in place when
  // the tables load.
  DataTableMgr() { LoadAllTables(); }

  SettingMgrComponent& settings = services.Add<SettingMgrComponent>();
  DataTableMgrComponent& rows = services.Add<DataTableMgrComponent>();
};

TEST_F(DataTableMgr, EachSportReadsItsOwnTablesAtItsOwnProgress) {
  for (const SportEnum sport : kAllSports) {
    SportBaseSetting& progress = *settings.GetSportSetting(sport);
    // Each sport gets a level of its own, so a lookup that used another sport's progress would
    // return another row.
    progress.m_Lv = 20 + SportNumber(sport);
    progress.m_SportNum = 2;
    progress.m_TimeLv = 3;
    settings.GetCoachSetting(sport)->m_ProfitImproveLv = 4;

    const auto& levels = tables.GetDataTable<DRSportBase>(std::string(SportName(sport)) + "Base");
    EXPECT_EQ(rows.GetDRSportBase(sport), levels.GetDataRow(progress.m_Lv));
    EXPECT_EQ(rows.GetDRSportEquipment(sport)->Id, 2);
    EXPECT_EQ(rows.GetDRSportTime(sport)->Id, 3);
    EXPECT_EQ(rows.GetSportProfitCoach(sport)->Id, 4);
    EXPECT_GE(rows.GetTotalTimeLv(sport), 3);
  }
  EXPECT_EQ(rows.GetSportEquipmentMaxNum(SportEnum::Arrow), 9);
  EXPECT_EQ(rows.GetSportEquipmentMaxNum(SportEnum::Basketball), 10);
  settings.Common.RebronLv = 3;
  EXPECT_EQ(rows.GetRebornData()->Id, 3);
}

TEST_F(DataTableMgr, AStageIncludesBothEndsAndALevelBeyondTheTablesGetsTheirLastRows) {
  for (const SportEnum sport : {SportEnum::Arrow, SportEnum::Boxing}) {
    int& level = settings.GetSportSetting(sport)->m_Lv;
    const DRSportStage* first = rows.GetDRSportStage(sport);
    level = first->MaxLv;
    EXPECT_EQ(rows.GetDRSportStage(sport), first);
    // MaxLv still belongs to its stage; one level more is the next stage.
    ++level;
    EXPECT_EQ(rows.GetDRSportStage(sport)->Id, first->Id + 1);

    level = rows.GetMaxLv(sport) + 5;
    EXPECT_EQ(rows.GetDRSportStage(sport)->Id, rows.GetMaxStageId(sport));
    EXPECT_EQ(rows.GetDRSportBase(sport)->Id, rows.GetMaxLv(sport));
  }
}

TEST_F(DataTableMgr, TheWrongKindOfSportGivesNothingAndOnlyNoneIsAnError) {
  EXPECT_EQ(rows.GetDRMultiSportStage(SportEnum::Golf), nullptr);
  EXPECT_EQ(rows.GetDRSingleSportStage(SportEnum::Tennis), nullptr);
  EXPECT_EQ(rows.GetMulSportTime(SportEnum::Arrow), nullptr);
  EXPECT_EQ(rows.GetSportAnimations(SportEnum::Swimming, 1), nullptr);
  EXPECT_EQ(rows.GetDRSportBase(SportEnum::None), nullptr);
  EXPECT_EQ(rows.GetDRSportTime(SportEnum::None), nullptr);
  EXPECT_EQ(rows.GetMaxLv(SportEnum::None), 0);

  errors.Expect("GetSportTable not input SportEnum.None!!!!");
  EXPECT_EQ(rows.GetDRSportStage(SportEnum::None), nullptr);
  EXPECT_EQ(rows.GetSportEquipmentMaxNum(SportEnum::None), 0);
  // The three lookups with None before Expect log nothing; the two after it account for both
  // errors.
  EXPECT_EQ(errors.CountLogged("SportEnum.None"), 2);
}

}  // namespace
}  // namespace fh
