#include "game/foundation/loading/prepared_templates.h"

#include <algorithm>

#include "framework/data_tables/data_table_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/asset_rows.h"
#include "game/foundation/utilities/asset_utility.h"

namespace fh::PreparedTemplates {
namespace {

// The blocks of the Entity table's ids.
constexpr int kTerrains = 20000, kVehicles = 25000, kSportBlock = 10000;
// Within a sport's block: the stages of its building, then of its decoration, the lot and the empty place,
// and then what is played with.
constexpr int kFirstStage = 1, kFirstDecoration = 11, kLot = 20, kFirstPlayed = 31;

int FirstIdOf(SportEnum sport) { return (SportNumber(sport) + 3) * kSportBlock; }

std::string AssetOf(const DREntity& row) {
  return AssetUtility::GetEntityAsset(row.GroupName + "/" + row.AssetName);
}

void AddEntities(std::vector<std::string>& assets, int from, int to) {
  for (const DREntity& row : GameEntry::DataTable().GetDataTable<DREntity>().GetAllDataRows()) {
    if (row.Id >= from && row.Id < to) assets.push_back(AssetOf(row));
  }
}

}  // namespace

std::vector<std::string> ForPlay() {
  std::vector<std::string> assets;
  AddEntities(assets, 0, kTerrains);
  const std::vector<SportEnum>& built = GameEntry::SettingMgr().SportGroup.m_OpenedSports;
  for (const SportEnum sport : built) {
    // Its building is there already, and a later stage comes only now and then.
    AddEntities(assets, FirstIdOf(sport), FirstIdOf(sport) + kFirstStage);
    AddEntities(assets, FirstIdOf(sport) + kFirstPlayed, FirstIdOf(sport) + kSportBlock);
  }
  AddEntities(assets, kVehicles, kVehicles + 1000);
  for (const DRUIForm& row : GameEntry::DataTable().GetDataTable<DRUIForm>().GetAllDataRows())
    assets.push_back(AssetUtility::GetUIFormAsset(row.AssetName));
  if (!built.empty() && IsSport(NextSportEnum(built.back())))
    std::ranges::move(ForSport(NextSportEnum(built.back())), std::back_inserter(assets));
  return assets;
}

std::vector<std::string> ForSport(SportEnum sport) {
  const int first = FirstIdOf(sport);
  std::vector<std::string> assets;
  AddEntities(assets, first, first + kFirstStage + 1);
  AddEntities(assets, first + kFirstDecoration, first + kFirstDecoration + 1);
  AddEntities(assets, first + kLot, first + kSportBlock);
  return assets;
}

}  // namespace fh::PreparedTemplates
