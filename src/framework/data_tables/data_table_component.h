// Loads data tables and keeps them for the whole run. A load ends in a later frame with exactly one of the
// two events, and no row of a table that failed is ever seen.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "framework/data_tables/data_table.h"
#include "framework/events/event_component.h"

namespace fh {

struct LoadDataTableEventArgs : GameEventArgs {
  std::string DataTableName;
  std::string DataTableAssetName;
  // Whoever asked, so that a handler can tell its own loads from another's.
  const void* UserData = nullptr;
};

struct LoadDataTableSuccessEventArgs : LoadDataTableEventArgs {};

struct LoadDataTableFailureEventArgs : LoadDataTableEventArgs {
  std::string ErrorMessage;
};

class DataTableComponent : public FrameworkComponent {
 public:
  // `table` is an empty DataTable of the row class to read. `user_data` comes back with the event.
  void LoadDataTable(std::unique_ptr<DataTableBase> table, std::string asset,
                     const void* user_data = nullptr);

  bool HasDataTable(std::string_view name) const { return tables_.contains(name); }

  // The first table loaded with this row class. Throws when there is none.
  template <class Row>
  const DataTable<Row>& GetDataTable() const {
    return static_cast<const DataTable<Row>&>(FirstOfType(typeid(DataTable<Row>)));
  }

  // For tables that share a row class. Throws unless the table is loaded, with exactly this row class.
  template <class Row>
  const DataTable<Row>& GetDataTable(std::string_view name) const {
    return dynamic_cast<const DataTable<Row>&>(Named(name));
  }

 private:
  Routine Load(std::unique_ptr<DataTableBase> table, std::string asset, const void* user_data);
  void ReadAndKeep(std::unique_ptr<DataTableBase> table, const std::string& asset);
  const DataTableBase& FirstOfType(const std::type_info& type) const;
  const DataTableBase& Named(std::string_view name) const;

  std::map<std::string, std::unique_ptr<DataTableBase>, std::less<>> tables_;
  std::unordered_map<std::type_index, const DataTableBase*> first_by_type_;
};

}  // namespace fh
