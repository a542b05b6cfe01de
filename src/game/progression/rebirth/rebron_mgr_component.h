// Rebirth trades the venue that the player has built for a lasting factor on every profit.
#pragma once

#include "framework/framework_component.h"

namespace fh {

class RebronMgrComponent : public FrameworkComponent {
 public:
  // The factor of the current level, with its card.
  double GetBronLvCoefficient() const;
  int GetMaxLv() const;
  // There is a next level, it is on sale, and the gold is there.
  bool CanAffordNextLevel() const;
};

}  // namespace fh
