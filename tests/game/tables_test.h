// The fixture for tests that need the data tables but not the running game.
#pragma once

#include "game/foundation/tables/data_table_extension.h"
#include "support/engine_test.h"

namespace fh {

class TablesTest : public EngineTest {
 protected:
  TablesTest() {
    // Failures are gathered rather than asserted here, so one run can name several bad tables.
    events.Subscribe<LoadDataTableFailureEventArgs>(&tables, [this](const auto& failure) {
      failures.push_back(failure.DataTableName + ": " + failure.ErrorMessage);
    });
  }

  void LoadAllTables() {
    for (const auto& names :
         {DataTableExtension::DataTableNames(), DataTableExtension::SportDataTableNames()}) {
      for (const std::string& name : names) DataTableExtension::LoadDataTable(tables, name);
    }
    FinishLoading();
    EXPECT_THAT(failures, testing::IsEmpty());
  }

  // Three frames pass before LoadAllTables looks at the failures.
  void FinishLoading() { Step(3); }

  // Members are initialized from top to bottom: the object before the components added to it, and
  // all of them before the constructor body subscribes.
  Object& services = Object::Create("Services");
  EventComponent& events = services.Add<EventComponent>();
  DataTableComponent& tables = services.Add<DataTableComponent>();
  std::vector<std::string> failures;
};

}  // namespace fh
