// The shape of a knock-out cup of eight, read from what is saved of it. Slot 0 is the player's team, and
// slots 1 to 7 are its rivals in the order of the draw.
#pragma once

#include <array>
#include <optional>

#include "game/goals/teams/abilities.h"

namespace fh {

struct DRMatchTeamInformation;
struct DRTeamFeature;
struct SportMatchTeamSetting;
struct SportTeamGroupSetting;

namespace Cup {

// The values of the saved MatchStage.
inline constexpr int kQuarterFinal = 1;
inline constexpr int kSemiFinal = 2;
inline constexpr int kFinal = 3;
inline constexpr int kOver = 4;

inline constexpr int kOwnSlot = 0;

// Each half of the bracket has seven seats: four teams, two semi-finalists and a finalist.
inline constexpr int kSeatCount = 14;
// The slot in each seat; none while that is undecided.
using Seating = std::array<std::optional<int>, kSeatCount>;

// A match before the final: two neighbouring seats, and the one that the winner moves to.
struct Pairing {
  int firstSeat;
  int winnerSeat;
};
inline constexpr Pairing kPairings[] = {{0, 4}, {2, 5}, {4, 6}, {7, 11}, {9, 12}, {11, 13}};

Seating SeatingOf(const SportTeamGroupSetting& cup);
// Whom the player meets in the round that is next.
int OpponentSlot(const SportTeamGroupSetting& cup);
// Decides this round's other matches by lot, and moves on to the next round.
void Advance(SportTeamGroupSetting& cup);

SportMatchTeamSetting DrawOpponent(const DRMatchTeamInformation& range);
// With the feature's two boosts, rounded half to even.
Abilities Boosted(const Abilities& abilities, const DRTeamFeature& feature);

}  // namespace Cup
}  // namespace fh
