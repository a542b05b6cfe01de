// The developer's gesture: tapping the four corners of the screen clockwise, from the top left, twice round,
// fills the wallet. Any other tap spoils it.
#pragma once

#include "engine/objects/component.h"

namespace fh {

class GM : public Component {
 public:
  void OnEnable() override { tap = 0; }
  void Update() override;

 private:
  void OnRelease(Vec2 point);

  int tap = 0;  // right ones so far
};

}  // namespace fh
