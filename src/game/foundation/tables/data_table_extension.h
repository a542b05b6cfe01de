// Knows every table of the game by name: its row class, its file and its place in the load order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/data_tables/data_table_component.h"

namespace fh {

namespace DataTableExtension {

// Start-up loads the first list and then the second.
std::vector<std::string> DataTableNames();
std::vector<std::string> SportDataTableNames();

// Starts the load, whose event carries `user_data`. "Name_Suffix" is a further table with the rows of "Name".
// A name that is no table's gives a warning and no event.
void LoadDataTable(DataTableComponent& component, std::string_view name, const void* user_data = nullptr);

}  // namespace DataTableExtension

// The loaded table of a row class: `Table<DRGateData>().GetDataRow(level)`. The tables that every sport has a
// copy of are reached through DataTableMgrComponent instead.
template <class Row>
const DataTable<Row>& Table() {
  return FrameworkComponent::Find<DataTableComponent>()->GetDataTable<Row>();
}

}  // namespace fh
