/*
 * Chains each state into a list as it is constructed, so ResetAll can reset them, newest first.
 */
#include "engine/core/run_state.h"

namespace fh {
namespace {

constinit RunStateBase* newest = nullptr;

}  // namespace

RunStateBase::RunStateBase() : next_(newest) { newest = this; }

void RunStateBase::ResetAll() {
  for (RunStateBase* state = newest; state != nullptr; state = state->next_) state->Reset();
}

}  // namespace fh
