// The link to the maker's other game. It shows for a few minutes, at most once a day, and never again once it
// has been tapped a few times. Without an address it never shows.
#pragma once

#include "game/mainscreen/hud/hud_part.h"

namespace fh {

class CrossPromotionButton : public HUDPart {
 public:
  void Describe(Fields& fields) override;
  void OnScreenOpen() override;

 private:
  void OnClickMarrowfield();

  Ref<Object> m_Marrowfield;
};

}  // namespace fh
