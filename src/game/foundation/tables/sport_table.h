// A sport's own copy of a table, by its kind: `SportTable<DRSportBase>(sport, "Base")`.
#pragma once

#include "framework/data_tables/data_table_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/sports/sport_enum.h"

namespace fh {

template <class Row>
const DataTable<Row>& SportTable(SportEnum sport, const char* kind) {
  return GameEntry::DataTable().GetDataTable<Row>(std::string(SportName(sport)) + kind);
}

}  // namespace fh
