// The procedures are the states of the whole application, of which exactly one is current. They are the
// components that stand beside the ProcedureComponent on its object; the first of them is entered at start.
#pragma once

#include "framework/framework_component.h"

namespace fh {

class ProcedureBase : public Component {
 public:
  virtual void OnEnter() {}
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnLeave() {}

 protected:
  // Leaves this procedure and enters the other, at once.
  template <class Next>
  void ChangeState() {
    ChangeState(GetObject().Require<Next>());
  }

 private:
  void ChangeState(ProcedureBase& next);
};

class ProcedureComponent : public FrameworkComponent {
 public:
  void OnStart() override;
  void Update() override;

 private:
  friend class ProcedureBase;

  void Enter(ProcedureBase& next);

  Ref<ProcedureBase> current_;
};

}  // namespace fh
