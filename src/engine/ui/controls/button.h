// A Button calls the handler that its template names as `onClick`, and then its listeners.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/controls/selectable.h"

namespace fh {

class Button : public Selectable {
 public:
  void Describe(Fields& fields) override {
    Selectable::Describe(fields);
    FIELD(onClick);
  }

  Signal<>& Clicked() { return clicked_; }

  void OnPointerClick(const PointerEvent&) override {
    if (!IsInteractable()) return;
    onClick();
    clicked_.Emit();
  }

 private:
  Callback onClick;
  Signal<> clicked_;
};

}  // namespace fh
