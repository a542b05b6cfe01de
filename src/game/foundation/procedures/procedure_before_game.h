// Rebuilds the venue from the saved game, one step after another, and opens the base forms. Play begins once
// those have loaded, and the offline-profit form too if there is one.
#pragma once

#include "framework/procedures/procedure_component.h"

namespace fh {

class ProcedureBeforeGame : public ProcedureBase {
 public:
  void OnEnter() override { StartRoutine(Run()); }

 private:
  Routine Run();
  Routine RebuildVenue();
};

}  // namespace fh
