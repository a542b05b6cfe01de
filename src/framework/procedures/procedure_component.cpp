/*
 * Runs the current procedure each frame and switches between procedures through Enter(), which
 * both the start and ChangeState() use.
 */
#include "framework/procedures/procedure_component.h"

#include "engine/time/time.h"

namespace fh {

void ProcedureBase::ChangeState(ProcedureBase& next) {
  GetObject().Require<ProcedureComponent>().Enter(next);
}

void ProcedureComponent::OnStart() { Enter(GetObject().Require<ProcedureBase>()); }

void ProcedureComponent::Update() {
  if (!current_) return;
  Guarded(current_.Get(), [this] { current_->OnUpdate(Time::Delta(), Time::RealDelta()); });
}

void ProcedureComponent::Enter(ProcedureBase& next) {
  if (current_) Guarded(current_.Get(), [this] { current_->OnLeave(); });
  // Set before OnEnter(), so that a procedure that changes state while being entered is itself the
  // one left.
  current_ = next;
  Guarded(&next, [&] { next.OnEnter(); });
}

}  // namespace fh
