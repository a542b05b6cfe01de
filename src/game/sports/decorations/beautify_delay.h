// These make a sport's decoration pop in piece by piece: each hides its piece, and shows it after its own
// delay together with an effect.
#pragma once

#include "game/venue/art/building_entity_logic.h"

namespace fh {

// Leaves the piece's animators alone.
class SportBeautifyDelayNotDealWithAnimation : public BeautifyDelay {
 public:
  // Starts anew when called again.
  void DelayShow() override;

  void Describe(Fields& fields) override;

 protected:
  virtual void Show();

  float delay = 0.8f;

 private:
  void SetShown(bool is_shown) const;

  Ref<Object> effect;
};

// The piece starts to move one more delay after it has appeared.
class SporBeautifyDelay final : public SportBeautifyDelayNotDealWithAnimation {
 public:
  SporBeautifyDelay() { delay = 0.1f; }

  void DelayShow() override;

 private:
  void Show() override;
  void SetAnimated(bool is_animated) const;
};

}  // namespace fh
