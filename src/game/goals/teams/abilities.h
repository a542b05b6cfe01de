// The five abilities of a hired team or of a cup opponent.
#pragma once

#include <array>
#include <numeric>

namespace fh {

// The numbers are saved as a team's TrainAbility.
enum class TeamAbility { None, Defense, Cooperation, Endurance, Speed, Attack };

inline constexpr int kAbilityCount = 5;
inline constexpr std::array<TeamAbility, kAbilityCount> kAllAbilities = {
    TeamAbility::Defense, TeamAbility::Cooperation, TeamAbility::Endurance, TeamAbility::Speed,
    TeamAbility::Attack};

// In the order of kAllAbilities.
using Abilities = std::array<int, kAbilityCount>;

constexpr int IndexOf(TeamAbility ability) { return static_cast<int>(ability) - 1; }
constexpr bool IsAbility(TeamAbility ability) {
  return IndexOf(ability) >= 0 && IndexOf(ability) < kAbilityCount;
}

template <class Team>
auto& AbilityOf(Team& team, TeamAbility ability) {
  const std::array values = {&team.TeamDefense, &team.TeamCooperation, &team.TeamEndurance, &team.TeamSpeed,
                             &team.TeamAttck};
  return *values.at(IndexOf(ability));
}

template <class Team>
Abilities AbilitiesOf(const Team& team) {
  Abilities values;
  for (const TeamAbility ability : kAllAbilities) values[IndexOf(ability)] = AbilityOf(team, ability);
  return values;
}

inline int Total(const Abilities& values) { return std::accumulate(values.begin(), values.end(), 0); }

}  // namespace fh
