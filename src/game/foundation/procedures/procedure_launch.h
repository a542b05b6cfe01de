// The first procedure: gets the assets ready and loads the saved game.
#pragma once

#include "framework/procedures/procedure_component.h"

namespace fh {

class ProcedureLaunch : public ProcedureBase {
 public:
  void OnEnter() override;

 private:
  void OnResourcesReady();
};

}  // namespace fh
