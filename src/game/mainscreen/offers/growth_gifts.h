// The rows of the growth gift, one for each sport. Each pays once, when the gift is held and its sport is
// built.
#pragma once

#include "engine/math/math.h"

namespace fh {

struct DRGrowGift;

namespace GrowthGifts {

// In the order in which the form lists them.
enum class State { Claimable, NotBuilt, Claimed, NotOwned };
enum class Prize { Nothing, Coach, Diamonds };

State StateOf(const DRGrowGift& gift);
// Hires the sport's time coach, or pays diamonds, flying from `from`, when that one is hired already.
Prize Claim(const DRGrowGift& gift, Vec3 from);

}  // namespace GrowthGifts
}  // namespace fh
