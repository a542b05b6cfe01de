// The base of everything in the venue that can be tapped; it stands at or above a BoxCollider. A tap is a
// release soon after the press, with the camera at rest and no second finger down.
#pragma once

#include "engine/objects/component.h"
#include "engine/ui/pointer_events.h"

namespace fh {

class BaseClickEventer : public Component, public PointerHandler {
 public:
  // Runs after every tap. The tutorial listens here.
  Action ExtraClickAction;

  void OnPointerDown(const PointerEvent& eventData) override;
  void OnPointerUp(const PointerEvent& eventData) override;

  virtual void OnClick() = 0;

 protected:
  // For the pressed look, which lasts from one to the other whether or not a tap comes of it.
  virtual void PointDownAction() {}
  virtual void PointUpAction() {}

 private:
  double _DownTime = 0;
};

}  // namespace fh
