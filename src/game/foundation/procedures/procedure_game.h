// The play state, which is never left: it starts every manager in a fixed order, and runs the main loop.
#pragma once

#include <optional>

#include "framework/procedures/procedure_component.h"

namespace fh {

class ProcedureGame : public ProcedureBase {
 public:
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void Tick();
  void AskForRatingWhenDue();

  float _time = 0;  // gathered towards the next tick
  // When this run first found baseball built.
  std::optional<double> fiveStarTime;
};

}  // namespace fh
