/*
 * Answers questions about a sport by joining two sources: the saved settings give a level or
 * number, and that serves as the row id in the sport's own table. The kind of sport, single or
 * not, decides which row class a Stage or Time table is read with, so it is tested before such a
 * table is touched. The two tuning rows belong to no sport and are kept as pointers after the
 * first call.
 */
#include "game/foundation/tables/data_table_mgr_component.h"

#include "engine/core/log.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/sport_table.h"

namespace fh {
namespace {

constexpr int kTuningRowId = 1;
constexpr int kTimeCoachDiamondsPerSport = 100;

// Turns a missing row into an exception that names the table, so callers can use the reference
// without a null check.
template <class Row>
const Row& TuningRow() {
  const Row* row = Table<Row>().GetDataRow(kTuningRowId);
  if (row == nullptr) {
    throw std::runtime_error(
        fmt::format("Data table '{}' has no row {}.", Table<Row>().Name(), kTuningRowId));
  }
  return *row;
}

// Gives the highest id, not the number of rows: ids 0 to 4 give 4. An empty table gives 0.
template <class Row>
int MaxId(const DataTable<Row>& table) {
  return table.Count() > 0 ? table.MaxIdDataRow()->Id : 0;
}

// Dereferences the setting unchecked, so the sport must be one that has a saved setting.
const SportBaseSetting& Progress(SportEnum sport) { return *GameEntry::SettingMgr().GetSportSetting(sport); }

// Logs only for None, but the result is false for whatever IsSport rejects. Lookups that may be
// asked about None quietly call IsSport directly.
bool IsSportElseLog(SportEnum sport) {
  if (sport == SportEnum::None) Log::Error("GetSportTable not input SportEnum.None!!!!");
  return IsSport(sport);
}

// Both ends of a range count: with stages 1-10 and 11-20, level 10 gets the first and level 11 the
// second. Level 25 lies in neither and falls back to the row with the highest id.
template <class Stage>
const Stage* CurrentStage(SportEnum sport) {
  const auto& stages = SportTable<Stage>(sport, "Stage");
  const int level = Progress(sport).m_Lv;
  const Stage* stage =
      stages.GetDataRow([=](const Stage& row) { return row.MinLv <= level && level <= row.MaxLv; });
  return stage != nullptr ? stage : stages.MaxIdDataRow();
}

}  // namespace

// The row is looked up once and the pointer kept, so the table must be loaded before the first
// call and stay in place afterwards. If the lookup throws, nothing is stored and the next call
// tries again.
const DRContent& DataTableMgrComponent::DrContent() {
  if (_drContent == nullptr) _drContent = &TuningRow<DRContent>();
  return *_drContent;
}

const DRAudience& DataTableMgrComponent::DRAudience() {
  // Inside this class the plain name DRAudience means the method, so the row type needs its fh::
  // prefix.
  if (_audience == nullptr) _audience = &TuningRow<fh::DRAudience>();
  return *_audience;
}

const DRSportStage* DataTableMgrComponent::GetDRSportStage(SportEnum sport) const {
  if (IsSingle(sport)) return GetDRSingleSportStage(sport);
  return GetDRMultiSportStage(sport);
}

const DRSingleSportStage* DataTableMgrComponent::GetDRSingleSportStage(SportEnum sport) const {
  // The kind is tested before CurrentStage runs, because the Stage table of a group sport was
  // created with another row class.
  return IsSportElseLog(sport) && IsSingle(sport) ? CurrentStage<DRSingleSportStage>(sport) : nullptr;
}

const DRMultiSportStage* DataTableMgrComponent::GetDRMultiSportStage(SportEnum sport) const {
  return IsSportElseLog(sport) && !IsSingle(sport) ? CurrentStage<DRMultiSportStage>(sport) : nullptr;
}

int DataTableMgrComponent::GetMaxStageId(SportEnum sport) const {
  if (!IsSport(sport)) return 0;
  return IsSingle(sport) ? MaxId(SportTable<DRSingleSportStage>(sport, "Stage"))
                         : MaxId(SportTable<DRMultiSportStage>(sport, "Stage"));
}

const DRSportBase* DataTableMgrComponent::GetDRSportBase(SportEnum sport) const {
  if (!IsSport(sport)) return nullptr;
  const auto& levels = SportTable<DRSportBase>(sport, "Base");
  // Capping at Count() - 1 relies on ids that run from 0 without gaps: with 50 rows, level 60
  // reads row 49.
  return levels.GetDataRow(std::min(Progress(sport).m_Lv, levels.Count() - 1));
}

int DataTableMgrComponent::GetMaxLv(SportEnum sport) const {
  return IsSport(sport) ? MaxId(SportTable<DRSportBase>(sport, "Base")) : 0;
}

const DRSportEquipment* DataTableMgrComponent::GetDRSportEquipment(SportEnum sport) const {
  if (!IsSportElseLog(sport)) return nullptr;
  return SportTable<DRSportEquipment>(sport, "Equipment").GetDataRow(Progress(sport).m_SportNum);
}

int DataTableMgrComponent::GetSportEquipmentMaxNum(SportEnum sport) const {
  return IsSportElseLog(sport) ? MaxId(SportTable<DRSportEquipment>(sport, "Equipment")) : 0;
}

// The row of a group sport is returned through its DRSportTime base, so callers that need only the
// shared fields can ignore the kind.
const DRSportTime* DataTableMgrComponent::GetDRSportTime(SportEnum sport) const {
  if (!IsSport(sport)) return nullptr;
  if (!IsSingle(sport)) return GetMulSportTime(sport);
  return SportTable<DRSportTime>(sport, "Time").GetDataRow(Progress(sport).m_TimeLv);
}

const DRMulSportTime* DataTableMgrComponent::GetMulSportTime(SportEnum sport) const {
  if (IsSingle(sport)) return nullptr;
  return SportTable<DRMulSportTime>(sport, "Time").GetDataRow(Progress(sport).m_TimeLv);
}

// Counts rows, unlike the other maximums here, which give the highest id.
int DataTableMgrComponent::GetTotalTimeLv(SportEnum sport) const {
  if (!IsSport(sport)) return 0;
  return IsSingle(sport) ? SportTable<DRSportTime>(sport, "Time").Count()
                         : SportTable<DRMulSportTime>(sport, "Time").Count();
}

const DRSportCoach* DataTableMgrComponent::GetSportProfitCoach(SportEnum sport) const {
  if (!IsSport(sport)) return nullptr;
  // The level comes from the coach's own setting, not from the sport's progress.
  const int level = GameEntry::SettingMgr().GetCoachSetting(sport)->m_ProfitImproveLv;
  return SportTable<DRSportCoach>(sport, "Coach").GetDataRow(level);
}

// Computed without a table: a sport whose number is 3 costs 300.
int DataTableMgrComponent::GetSportTimeCoachPrice(SportEnum sport) const {
  return SportNumber(sport) * kTimeCoachDiamondsPerSport;
}

// The number of players is itself the row id, with no fallback to a nearby row.
const DRBaseSportAnimations* DataTableMgrComponent::GetSportAnimations(SportEnum sport, int players) const {
  if (!IsSportElseLog(sport) || IsSingle(sport)) return nullptr;
  return SportTable<DRBaseSportAnimations>(sport, "Animations").GetDataRow(players);
}

const DRRebronData* DataTableMgrComponent::GetRebornData() const {
  return Table<DRRebronData>().GetDataRow(GameEntry::SettingMgr().Common.RebronLv);
}

}  // namespace fh
