// The note that a goal has been reached: it rises a little from its place and fades away.
#pragma once

#include "engine/objects/component.h"
#include "engine/tweens/tween.h"

namespace fh {

// Needs a CanvasGroup beside it.
class TaskDoneTip : public Component {
 public:
  // Starts anew when it is on show.
  void Show(Action on_hidden = {});

 private:
  Tween showing_;
};

}  // namespace fh
