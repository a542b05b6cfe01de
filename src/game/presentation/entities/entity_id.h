// The rows of the Entity table that code names. All others are named by other tables.
#pragma once

namespace fh::EntityId {

inline constexpr int WaitingCircle = 2000;
inline constexpr int Reception = 2002;
inline constexpr int Investor = 2003;
inline constexpr int SantaClaus = 2005;
inline constexpr int BodybuildingStar = 2006;
inline constexpr int TarvoStar = 2007;
inline constexpr int PopCash = 2102;
inline constexpr int AngryEffect = 2103;
inline constexpr int DressEffect = 2104;
inline constexpr int SmallEffect = 2107;
inline constexpr int PopWordEffect = 2108;
inline constexpr int Administration = 21000;
inline constexpr int GuideFirst = 30001;
inline constexpr int ArrowAnimation = 40000;
inline constexpr int GolfAnimation = 110000;
inline constexpr int SkateAnimation = 120000;

}  // namespace fh::EntityId
