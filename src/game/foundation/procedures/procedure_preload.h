// Loads every data table and chooses the language. Start-up ends here when a table fails to load or cannot be
// used, and, with the restart dialog, when the saved game failed to load.
#pragma once

#include <set>
#include <string>

#include "framework/procedures/procedure_component.h"

namespace fh {

struct LoadDataTableFailureEventArgs;
struct LoadDataTableSuccessEventArgs;

class ProcedurePreload : public ProcedureBase {
 public:
  void OnEnter() override;
  void OnLeave() override;

 private:
  void OnLoadDataTableSuccess(const LoadDataTableSuccessEventArgs& args);
  void OnLoadDataTableFailure(const LoadDataTableFailureEventArgs& args);
  void Finish();

  std::set<std::string> awaited_tables_;
};

}  // namespace fh
