/*
 * Rebuilds the bracket from the few things saved: the stage, the defeat flag and the winners of
 * the matches without the player. SeatingOf derives all seats from these, and OpponentSlot reads
 * the player's next rival from the result. Advance must append winners in the order that
 * kSeatOfWin expects, or they land in the wrong seats.
 */
#include "game/goals/teams/cup.h"

#include <cmath>

#include "engine/core/random.h"
#include "game/foundation/settings/team_settings.h"
#include "game/foundation/tables/team_rows.h"

namespace fh::Cup {
namespace {

// Indexed by slot: slots 0 to 3 fill the first half, and slot 4 starts the second at seat 7.
constexpr int kSeatOfSlot[] = {0, 1, 2, 3, 7, 8, 9, 10};
// Where the entries of CurMatchWins go.
constexpr int kSeatOfWin[] = {5, 11, 12, 13};
// By round: where the player's opponent sits, and where the winner of that match goes.
constexpr int kOpponentSeat[] = {1, 5, 13};
constexpr int kOwnWinnerSeat[] = {4, 6};

// The TeamFeature table numbers the abilities in an order of its own, from 1.
constexpr TeamAbility kFeatureAbilities[] = {TeamAbility::Attack, TeamAbility::Defense,
                                             TeamAbility::Cooperation, TeamAbility::Speed,
                                             TeamAbility::Endurance};

}  // namespace

// The saved winners are seated first, because a semi-final that the player lost copies its winner
// from seat 5.
Seating SeatingOf(const SportTeamGroupSetting& cup) {
  Seating seats;
  for (int slot = 0; const int seat : kSeatOfSlot) seats[seat] = slot++;
  if (cup.CurMatchWins) {
    const std::size_t count = std::min(cup.CurMatchWins->size(), std::size(kSeatOfWin));
    for (std::size_t i = 0; i < count; ++i) seats[kSeatOfWin[i]] = (*cup.CurMatchWins)[i];
  }
  // Covers the rounds already played, except the final, whose winner has no seat. At stage 2 only
  // seat 4 is filled: by the player, or after a defeat by slot 1.
  for (int round = kQuarterFinal; round < std::min(cup.MatchStage, kFinal); ++round) {
    const bool was_lost = cup.IsDefeat && cup.MatchStage == round + 1;
    seats[kOwnWinnerSeat[round - 1]] = was_lost ? seats[kOpponentSeat[round - 1]] : kOwnSlot;
  }
  return seats;
}

// Once the cup is over this still gives the final's opponent. It throws if that seat is undecided,
// as at stage 2 without saved winners.
int OpponentSlot(const SportTeamGroupSetting& cup) {
  return SeatingOf(cup)[kOpponentSeat[std::clamp(cup.MatchStage, kQuarterFinal, kFinal) - 1]].value();
}

// CurMatchWins must already hold a list, even an empty one, or value() throws.
void Advance(SportTeamGroupSetting& cup) {
  std::vector<int>& wins = cup.CurMatchWins.value();
  if (cup.MatchStage == kQuarterFinal) {
    // One winner from each of the pairs 2 and 3, 4 and 5, 6 and 7.
    for (const int first_slot : {2, 4, 6}) wins.push_back(first_slot + Random::Int(0, 2));
  } else if (cup.MatchStage == kSemiFinal) {
    // Entries 1 and 2 won the second half's quarter-finals; the winner becomes entry 3 and so sits
    // in seat 13.
    wins.push_back(wins.at(Random::Chance(50) ? 1 : 2));
  }
  cup.MatchStage = std::min(kOver, cup.MatchStage + 1);
}

SportMatchTeamSetting DrawOpponent(const DRMatchTeamInformation& range) {
  SportMatchTeamSetting opponent{.MaxAbility = range.MaxAbility};
  const int spread = range.MaxAbility - range.MinAbility;
  int budget = range.MaxTotalAbility - kAbilityCount * range.MinAbility;
  std::vector<TeamAbility> pending(kAllAbilities.begin(), kAllAbilities.end());
  while (!pending.empty()) {
    const int drawn = Random::Int(0, spread + 1);
    const auto chosen = pending.begin() + Random::Int(0, std::ssize(pending));
    budget -= drawn;
    const bool is_more_than_the_rest_can_take = budget > spread * (std::ssize(pending) - 1);
    AbilityOf(opponent, *chosen) = range.MinAbility + (is_more_than_the_rest_can_take ? spread : drawn);
    pending.erase(chosen);
  }
  return opponent;
}

// Both boosts multiply when they name the same ability, and a number outside 1 to 5 boosts
// nothing. With a coefficient of 1.5, 15 becomes 22.5 and then 22, while 5 becomes 7.5 and then 8.
Abilities Boosted(const Abilities& abilities, const DRTeamFeature& feature) {
  Abilities boosted;
  for (int code = 1; const TeamAbility ability : kFeatureAbilities) {
    auto value = static_cast<float>(abilities[IndexOf(ability)]);
    if (feature.Attributes1 == code) value *= feature.Coefficient1;
    if (feature.Attributes2 == code) value *= feature.Coefficient2;
    boosted[IndexOf(ability)] = static_cast<int>(std::nearbyint(value));
    ++code;
  }
  return boosted;
}

}  // namespace fh::Cup
