/*
 * Maps a table's name to a function that builds an empty table with the right row class, since a
 * row type cannot be picked at run time from a string. Two lists, each built once on first use,
 * serve both as the load order handed to start-up and as the lookup for a load request. A request
 * is checked, cut down to the part before its underscore, looked up in both lists and passed on to
 * the component.
 */
#include "game/foundation/tables/data_table_extension.h"

#include "engine/core/log.h"
#include "game/foundation/tables/ad_report_row.h"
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
#include "game/sports/sport_enum.h"

namespace fh::DataTableExtension {
namespace {

using TableFactory = std::unique_ptr<DataTableBase> (*)(std::string name);

// A plain function for each row class, so that its address fits in TableFactory and the lists can
// hold tables of different types side by side.
template <class Row>
std::unique_ptr<DataTableBase> Of(std::string name) {
  return std::make_unique<DataTable<Row>>(std::move(name));
}

struct KnownTable {
  std::string name;
  TableFactory create;
};

// The order of the entries is the order in which DataTableNames hands them out. A new general
// table needs its entry here, or LoadDataTable turns its name down.
const std::vector<KnownTable>& GeneralTables() {
  static const std::vector<KnownTable> tables = {
      {"Entity", Of<DREntity>},
      {"Customer", Of<DRCustomer>},
      {"GateData", Of<DRGateData>},
      {"GateUnlock", Of<DRGateUnlock>},
      {"MarketingData", Of<DRMarketingData>},
      {"RebronData", Of<DRRebronData>},
      {"UIForm", Of<DRUIForm>},
      {"LockerData", Of<DRLockerData>},
      {"MarketingActivityData", Of<DRMarketingActivityData>},
      {"SportUnlock", Of<DRSportUnlock>},
      {"Task", Of<DRTask>},
      {"GuideData", Of<DRGuideData>},
      {"GuideStepData", Of<DRGuideStepData>},
      {"EmptyVenueData", Of<DREmptyVenueData>},
      {"Sound", Of<DRSound>},
      {"SportCameraFocus", Of<DRSportCameraFocus>},
      {"SignIn", Of<DRSignIn>},
      {"RebronItemPreviewData", Of<DRRebronItemPreviewData>},
      {"TeamInformation", Of<DRTeamInformation>},
      {"TeamFeature", Of<DRTeamFeature>},
      {"MatchTeamInformation", Of<DRMatchTeamInformation>},
      {"TrophyAdditionData", Of<DRTrophyAdditionData>},
      {"TeamLogoUnlock", Of<DRTeamLogoUnlock>},
      {"SevenActivityTaskConfig", Of<DRSevenActivityTaskConfig>},
      {"SevenActivityPointReward", Of<DRSevenActivityPointReward>},
      {"SevenActivityTask", Of<DRSevenActivityTask>},
      {"Famous", Of<DRFamous>},
      {"GrowGift", Of<DRGrowGift>},
      {"SportSpectator", Of<DRSportSpectator>},
      {"BoxInfo", Of<DRBoxInfo>},
      {"CardInfo", Of<DRCardInfo>},
      {"Content", Of<DRContent>},
      {"Turntable", Of<DRTurntable>},
      {"MainTask", Of<DRMainTask>},
      {"Audience", Of<DRAudience>},
      {"AdReportConfig", Of<DRAdReportConfig>},
  };
  return tables;
}

// The row classes chosen here must match those that DataTableMgrComponent asks for: a single
// sport's Stage holds DRSingleSportStage and any other's DRMultiSportStage, and Time is split in
// the same way. Change both places together.
void AddTablesOf(SportEnum sport, std::vector<KnownTable>& tables) {
  const std::string name(SportName(sport));
  const bool single = IsSingle(sport);
  tables.push_back({name + "Base", Of<DRSportBase>});
  tables.push_back({name + "Equipment", Of<DRSportEquipment>});
  tables.push_back({name + "Coach", Of<DRSportCoach>});
  tables.push_back({name + "Stage", single ? Of<DRSingleSportStage> : Of<DRMultiSportStage>});
  tables.push_back({name + "Time", single ? Of<DRSportTime> : Of<DRMulSportTime>});
  if (!single) tables.push_back({name + "Animations", Of<DRBaseSportAnimations>});
  if (sport == SportEnum::Swimming) tables.push_back({name + "Animations", Of<DRSwimmingAnimations>});
}

const std::vector<KnownTable>& SportTables() {
  // The lambda runs once, when the static is initialised, so the loop over the sports is not
  // repeated on later calls.
  static const std::vector<KnownTable> tables = [] {
    std::vector<KnownTable> list = {{"SignInWith4Weeks", Of<DRSignInWith4Weeks>}};
    for (const SportEnum sport : kAllSports) AddTablesOf(sport, list);
    return list;
  }();
  return tables;
}

std::vector<std::string> NamesOf(const std::vector<KnownTable>& tables) {
  std::vector<std::string> names;
  for (const KnownTable& table : tables) names.push_back(table.name);
  return names;
}

// Needs an exact match, case included. The general list is searched first and would win if a name
// stood in both. Null means that no list knows the name.
TableFactory FindFactory(std::string_view name) {
  for (const auto* tables : {&GeneralTables(), &SportTables()}) {
    const auto found = std::ranges::find(*tables, name, &KnownTable::name);
    if (found != tables->end()) return found->create;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> DataTableNames() { return NamesOf(GeneralTables()); }

std::vector<std::string> SportDataTableNames() { return NamesOf(SportTables()); }

void LoadDataTable(DataTableComponent& component, std::string_view name, const void* user_data) {
  if (name.empty() || std::ranges::count(name, '_') > 1) {
    Log::Warning("Data table name is invalid.");
    return;
  }
  // Without an underscore find gives npos and substr keeps the whole name. "GateData_B" becomes
  // "GateData" and so gets DRGateData rows, while "A_B_C" has already been turned away above.
  const std::string_view kind = name.substr(0, name.find('_'));
  const TableFactory create = FindFactory(kind);
  if (create == nullptr) {
    Log::Warning("Can not get data row type with class name 'GameMain.DR{}'.", kind);
    return;
  }
  // The full name goes to both the table and the asset path, so "GateData_B" stays apart from
  // "GateData" although they share a row class.
  component.LoadDataTable(create(std::string(name)), AssetUtility::GetDataTableAsset(name), user_data);
}

}  // namespace fh::DataTableExtension
