// A card as it stood at one moment, so that a form can show it whatever has happened to it since.
#pragma once

#include <string>

namespace fh {

struct CardState {
  int id = 0;
  int level = 0;
  int exp = 0;
  // 0 when there is no next level.
  int needExp = 0;
  bool isMax = false;

  // As the card stands now.
  static CardState Of(int card_id);

  bool IsOwned() const { return level > 0 || exp > 0; }
  // What the card does at this level, in the player's language; empty for an id that is no card's.
  std::string EffectText() const;
};

}  // namespace fh
