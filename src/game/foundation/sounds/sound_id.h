// The rows of the Sound table that the code plays.
#pragma once

namespace fh::SoundId {

inline constexpr int Click = 1;
inline constexpr int BGM = 2;
inline constexpr int Close = 3;
inline constexpr int Switch = 4;
inline constexpr int NewBeauty = 5;
inline constexpr int Vending = 10;
inline constexpr int FlyGemCoin = 11;
inline constexpr int TaskComplete = 12;
inline constexpr int JingleBells = 13;  // the venue's music
inline constexpr int ShopBoxDown = 14;
inline constexpr int ShopCardUpgrade = 15;
inline constexpr int ShopBoxOpen = 16;
inline constexpr int Lucky = 17;
inline constexpr int FlyGemCoinStart = 18;
inline constexpr int Match_starUp = 19;
inline constexpr int Fireworks = 21;

}  // namespace fh::SoundId
