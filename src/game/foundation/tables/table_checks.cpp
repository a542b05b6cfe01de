/*
 * Goes through the loaded tables and stops at the first one that the game could not use. A failed
 * check hands its fault to Refuse, which throws; CheckTables catches that, logs it and gives
 * false, so a later fault shows only once the first is gone. The general tables are checked before
 * those of the sports. An empty table that the game can do without only logs a warning and leaves
 * the result alone.
 */
#include "game/foundation/tables/table_checks.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "game/foundation/tables/ad_report_row.h"
#include "game/foundation/tables/asset_rows.h"
#include "game/foundation/tables/content_row.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/goal_rows.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/foundation/tables/reward_rows.h"
#include "game/foundation/tables/sport_info_rows.h"
#include "game/foundation/tables/sport_rows.h"
#include "game/foundation/tables/sport_table.h"
#include "game/foundation/tables/team_rows.h"
#include "game/foundation/tables/venue_rows.h"

namespace fh {
namespace {

// Both ends are allowed. The default upper end is the largest finite double, so an infinite value
// is refused even where no limit is given.
struct Range {
  double least;
  double most = std::numeric_limits<double>::max();
};

constexpr Range kAmount{0};
// Of people or cards that are all made at once.
constexpr Range kBatch{0, 1000};
// Profits and waits are divided by these.
constexpr Range kDivisor{0.001};

// Has to throw a std::runtime_error or a type derived from it, as CheckTables catches nothing
// else.
[[noreturn]] void Refuse(const DataTableBase& table, std::string_view fault) {
  throw std::runtime_error(fmt::format("Can not use data table '{}': {}.", table.Name(), fault));
}

void RequireRows(const DataTableBase& table) {
  if (table.Count() == 0) Refuse(table, "it has no rows");
}

template <class... Rows>
void RequireRowsOf() {
  (RequireRows(Table<Rows>()), ...);
}

// An empty table fails here too, so a table listed for this check need not also stand in
// RequireRowsOf.
template <class... Rows>
void RequireRowOneOf() {
  ((Table<Rows>().HasDataRow(1) ? void() : Refuse(Table<Rows>(), "it has no row 1")), ...);
}

// For the tables whose feature the game can do without.
template <class... Rows>
void WarnIfEmpty() {
  // Tables with different rows are different types, so they are walked through pointers to their
  // common base.
  for (const DataTableBase* table : {static_cast<const DataTableBase*>(&Table<Rows>())...}) {
    if (table->Count() == 0) Log::Warning("Data table '{}' has no rows.", table->Name());
  }
}

// Column is a parameter apart from Row because a pointer to an inherited member has the base's
// type: that of DRMultiSportStage's TotalMultiple points into DRSportStage. The value is widened
// to double for the comparison, so with kBatch a LineUpMax of 1000 passes and 1001 is refused.
template <class Row, class Column>
void RequireWithin(const DataTable<Row>& table, std::string_view name, Column column, Range range) {
  // Without this an empty table would pass, as the loop would find no row to refuse.
  RequireRows(table);
  for (const Row& row : table) {
    if (row.*column < range.least || row.*column > range.most) {
      Refuse(table, fmt::format("{} of row {} cannot be {}", name, row.Id, row.*column));
    }
  }
}

// A level table is climbed one row at a time, so a missing row stops whoever reaches it, however far above
// the saved level it lies.
template <class Row>
void RequireNoHoles(const DataTable<Row>& table) {
  RequireRows(table);
  std::vector<int> ids;
  for (const Row& row : table) ids.push_back(row.Id);
  std::ranges::sort(ids);
  // Finds the row just below the first gap: ids 0, 1, 3 and 4 are reported as having no row 2,
  // between rows 1 and 3. The lowest id is not checked, so ids 5, 6 and 7 pass.
  const auto hole = std::ranges::adjacent_find(ids, [](int below, int above) { return above != below + 1; });
  if (hole != ids.end()) {
    Refuse(table, fmt::format("it has no row {}, between rows {} and {}", *hole + 1, hole[0], hole[1]));
  }
}

template <class... Rows>
void RequireNoHolesIn() {
  (RequireNoHoles(Table<Rows>()), ...);
}

void CheckGeneralTables() {
  RequireRowsOf<DREntity, DRUIForm, DRCustomer, DRGateUnlock, DRLockerData, DRMarketingActivityData,
                DRSportUnlock, DREmptyVenueData, DRSportCameraFocus, DRSignIn, DRSignInWith4Weeks,
                DRRebronItemPreviewData, DRTeamInformation, DRTeamFeature, DRMatchTeamInformation,
                DRTrophyAdditionData, DRTeamLogoUnlock, DRSevenActivityTaskConfig, DRSevenActivityPointReward,
                DRSevenActivityTask, DRCardInfo>();
  RequireRowOneOf<DRContent, DRAudience, DRTurntable, DRRebronData, DRGateData>();
  RequireNoHolesIn<DRGateData, DRLockerData, DRMarketingData>();
  WarnIfEmpty<DRSound, DRTask, DRMainTask, DRGuideData, DRGuideStepData, DRFamous, DRGrowGift,
              DRSportSpectator, DRAdReportConfig>();

  RequireWithin(Table<DRGateData>(), "LineUpMax", &DRGateData::LineUpMax, kBatch);
  RequireWithin(Table<DRGateData>(), "MinVolume", &DRGateData::MinVolume, kDivisor);
  RequireWithin(Table<DRMarketingData>(), "Effect", &DRMarketingData::Effect, kAmount);
  RequireWithin(Table<DRRebronData>(), "TotalMultiple", &DRRebronData::TotalMultiple, kAmount);
  // This is also what refuses an empty DRBoxInfo, which stands in none of the lists above.
  RequireWithin(Table<DRBoxInfo>(), "CardNum", &DRBoxInfo::CardNum, kBatch);
  RequireWithin(Table<DRContent>(), "Custom", &DRContent::Custom, kAmount);
  RequireWithin(Table<DRContent>(), "BusMaxFactor", &DRContent::BusMaxFactor, kBatch);
}

// The row types are parameters because the Stage and Time tables of single and multi sports differ
// in their columns. Gaps in the Stage ids pass here, unlike those in the four tables checked
// first.
template <class Stage, class Time>
void CheckSportTables(SportEnum sport) {
  RequireNoHoles(SportTable<DRSportBase>(sport, "Base"));
  RequireNoHoles(SportTable<DRSportEquipment>(sport, "Equipment"));
  RequireNoHoles(SportTable<DRSportCoach>(sport, "Coach"));
  RequireNoHoles(SportTable<Time>(sport, "Time"));
  RequireWithin(SportTable<DRSportBase>(sport, "Base"), "BaseProduction", &DRSportBase::BaseProduction,
                kAmount);
  RequireWithin(SportTable<Stage>(sport, "Stage"), "TotalMultiple", &Stage::TotalMultiple, kAmount);
  RequireWithin(SportTable<Time>(sport, "Time"), "Time", &Time::Time, kDivisor);
  // Single sports are not asked for this table; their clips stand in the PropAnimations column of
  // Stage.
  if (!IsSingle(sport)) RequireRows(SportTable<DRBaseSportAnimations>(sport, "Animations"));
  if (sport == SportEnum::Swimming) RequireRows(SportTable<DRSwimmingAnimations>(sport, "Animations"));
}

}  // namespace

bool CheckTables() {
  try {
    CheckGeneralTables();
    for (const SportEnum sport : kAllSports) {
      // The row types must be known when compiling but the sport only while running, so both
      // versions are named and one is picked here.
      IsSingle(sport) ? CheckSportTables<DRSingleSportStage, DRSportTime>(sport)
                      : CheckSportTables<DRMultiSportStage, DRMulSportTime>(sport);
    }
    return true;
  } catch (const std::runtime_error& fault) {
    Log::Error("{}", fault.what());
    return false;
  }
}

}  // namespace fh
