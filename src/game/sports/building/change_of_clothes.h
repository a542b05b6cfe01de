// The beats of a player's change into a sport's figure and back, in seconds.
#pragma once

namespace fh::ChangeOfClothes {

// The player fumbles with their clothes, and then the puff takes this long to cover them.
inline constexpr double kFumble = 0.2;
inline constexpr double kPuff = 0.35;
// Once they are themselves again.
inline constexpr double kSettle = 0.2;

}  // namespace fh::ChangeOfClothes
