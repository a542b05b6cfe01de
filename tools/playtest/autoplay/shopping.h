// What a sensible player buys next. It only reads the game.
#pragma once

#include <optional>

#include "playtest/autoplay/purchase.h"

namespace fh {

// What pays back soonest, counting the wait for the gold and the way from the form of the `last` purchase.
// The main task's goal, the next sport and the next rebirth come first once they are near. The gold may not
// be there yet; none when nothing is left to buy.
std::optional<Purchase> ChooseForGold(const std::optional<Purchase>& last);
// The price of what the main road buys next that is new to the player: a sport never built before, or else
// the next rebirth; 0 after the last rebirth.
double NextNewGoalPrice();
// The coach who brings most for his diamonds, if they are there.
std::optional<Purchase> ChooseCoach();

}  // namespace fh
