// The pop-up that shows how much more a minute an upgrade earns. It rises, grows, and frees itself for its
// pool.
#pragma once

#include "game/presentation/effects/pool_mgr.h"

namespace fh {

class Text;

class ItemMoneyAdd : public PoolController {
 public:
  void Describe(Fields& fields) override;
  // Ignored within a tenth of a second of the last pop-up.
  void Play(double coin, Object& parent);

 private:
  Ref<Text> moneyAdd;
};

}  // namespace fh
