// The back key closes the top form if that allows it, and asks to quit when only the base forms are open. It
// does nothing during the tutorial, or while a form loads.
#pragma once

#include "engine/objects/component.h"

namespace fh {

class BackKeyListener : public Component {
 public:
  // False until play has begun.
  static bool IsEnable();
  static void SetIsEnable(bool enable);

  void Update() override;
};

}  // namespace fh
