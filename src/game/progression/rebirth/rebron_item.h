// A rebirth level, as the player is offered it.
#pragma once

namespace fh {

class RebronItem {
 public:
  // The gold for the rebirth into this level, after every discount. Throws when there is no such level.
  static double RebornPrice(int lv);
};

}  // namespace fh
