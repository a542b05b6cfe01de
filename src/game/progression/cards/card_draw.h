// Draws cards for a box or a chest. A card is credited the moment it is drawn, so showing it later can lose
// nothing.
#pragma once

#include <span>
#include <vector>

#include "game/progression/cards/card_state.h"

namespace fh {

struct DRCardInfo;

// What one drawn card did.
struct CardGain {
  CardState before;
  CardState after;
  int exp = 0;
};

// True for a card of no sport, and of one that is built.
bool IsCardOfThisVenue(const DRCardInfo& card);

class CardDraw {
 public:
  // Keeps the candidates that may be drawn now: those with a row and a weight, not hidden, of this venue.
  CardDraw(std::span<const int> card_ids, std::span<const int> weights, int count, int exp_each);

  bool IsEmpty() const { return card_ids_.empty() || count_ <= 0; }
  // The same card may come more than once. One that is owned for the first time is marked as new.
  std::vector<CardGain> DrawAndCredit() const;

 private:
  std::vector<int> card_ids_;
  std::vector<int> weights_;
  int count_;
  int exp_each_;
};

}  // namespace fh
