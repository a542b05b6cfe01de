// What a sensible player buys next. It only reads the game.
#pragma once

#include <optional>

#include "playtest/autoplay/purchase.h"

namespace fh {

// What pays back soonest, counting the wait for the gold and the way from the form of the `last` purchase.
// The main task's goal, the next sport and the next rebirth come first once they are near. The gold may not
// be there yet; none when nothing is left to buy.
std::optional<Purchase> ChooseForGold(const std::optional<Purchase>& last);
// What the main road leads to: the next sport, or the next rebirth once the venue has all of its sports; none
// after the last rebirth.
std::optional<Purchase> NextGoal();
// The coach who brings most for his diamonds, if they are there.
std::optional<Purchase> ChooseCoach();

}  // namespace fh
