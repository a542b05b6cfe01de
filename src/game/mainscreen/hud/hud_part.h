// A piece of the main screen that keeps itself up to date. The screen finds every part below it, shown or
// not, and calls these in tree order, so a new feature's button needs no line in HUDForm.
#pragma once

#include "engine/objects/component.h"

namespace fh {

class HUDPart : public Component {
 public:
  virtual void OnScreenOpen() {}
  // After OnScreenOpen, and whenever the screen is on top again.
  virtual void OnScreenReveal() {}
  // Also in the first frame after either of those.
  virtual void RefreshEverySecond() {}
  // Every two seconds and at each reveal, unless the screen is hidden.
  virtual void CheckAttention() {}
};

}  // namespace fh
