/*
 * Loads each table in a routine, stores it by name and answers with an event. LoadDataTable starts
 * Load, which waits a frame, lets ReadAndKeep read and parse the file, and fires success or, on a
 * runtime error, failure. Only a fully parsed table enters the two maps: tables_ owns it, and
 * first_by_type_ points to it for lookups by class.
 */
#include "framework/data_tables/data_table_component.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/assets.h"

namespace fh {
namespace {

template <class Args>
Pooled<Args> EventFor(const std::string& name, const std::string& asset, const void* user_data) {
  Pooled<Args> args = ReferencePool::Acquire<Args>();
  args->DataTableName = name;
  args->DataTableAssetName = asset;
  args->UserData = user_data;
  return args;
}

}  // namespace

void DataTableComponent::LoadDataTable(std::unique_ptr<DataTableBase> table, std::string asset,
                                       const void* user_data) {
  StartRoutine(Load(std::move(table), std::move(asset), user_data));
}

Routine DataTableComponent::Load(std::unique_ptr<DataTableBase> table, std::string asset,
                                 const void* user_data) {
  co_await NextFrame();
  EventComponent& events = *Find<EventComponent>();
  // Copied out because the table is moved away below, and a failed one is destroyed before its
  // failure event is built.
  const std::string name = table->Name();
  try {
    ReadAndKeep(std::move(table), asset);
    events.Fire(EventFor<LoadDataTableSuccessEventArgs>(name, asset, user_data));
  } catch (const std::runtime_error& error) {
    auto failure = EventFor<LoadDataTableFailureEventArgs>(name, asset, user_data);
    failure->ErrorMessage = error.what();
    events.Fire(std::move(failure));
  }
}

void DataTableComponent::ReadAndKeep(std::unique_ptr<DataTableBase> table, const std::string& asset) {
  DataTableBase& loaded = *table;
  // Replacing it would leave every pointer to its rows dangling.
  if (HasDataTable(loaded.Name())) throw std::runtime_error("The table is loaded already.");
  const std::optional<std::string> text = Assets::Read(asset);
  if (!text) throw std::runtime_error("The file cannot be read.");
  loaded.Parse(*text);
  // emplace keeps an existing entry, so a second table of the same class leaves the first one as
  // the answer and is reached by name.
  first_by_type_.emplace(typeid(loaded), &loaded);
  tables_.emplace(loaded.Name(), std::move(table));
}

const DataTableBase& DataTableComponent::FirstOfType(const std::type_info& type) const {
  const auto found = first_by_type_.find(type);
  if (found == first_by_type_.end()) throw std::logic_error(fmt::format("No {} is loaded.", ClassName(type)));
  return *found->second;
}

const DataTableBase& DataTableComponent::Named(std::string_view name) const {
  const auto found = tables_.find(name);
  if (found == tables_.end()) throw std::logic_error(fmt::format("The data table '{}' is not loaded.", name));
  return *found->second;
}

}  // namespace fh
