// What each offer gives. An offer is taken once: a second grant gives false and changes nothing. Every grant
// is in the same save as its diamonds, and no rebirth takes it back. `from` is where a reward flies from.
#pragma once

#include "engine/math/math.h"

namespace fh::Offers {

inline constexpr int kStatueDiamonds = 300;
inline constexpr int kFestivalDiamonds = 200;

bool GrantOfflineManager();
bool GrantGoldStatue(Vec3 from);
bool GrantFestivalGift(Vec3 from);

bool HasStarterPack();
bool GrantStarterPack(Vec3 from);
// At the start of play: queues its form for a player who has basketball and not the pack.
void OfferStarterPack();

// Both hold the offline manager, the statue's perk and the removal of ads. The larger has more diamonds, and
// is for a player with none of the three.
enum class Bundle { Larger, Smaller };
Bundle BundleOnOffer();
int DiamondsOf(Bundle bundle);
bool HasBundle();
bool GrantBundle(Bundle bundle);

bool GrantGrowthGift();

// The membership is always held; its diamonds can be had once a day.
bool AreMembershipDiamondsWaiting();
bool GrantMembershipDiamonds(Vec3 from);

}  // namespace fh::Offers
