/*
 * Calls the cup's rules directly, with no game started: how a team's features raise abilities, how
 * opponents are drawn, who sits where in the bracket and where the ability chart puts its corners.
 * Each test hands plain rows, settings or abilities over and compares what comes back.
 */
#include "game/goals/teams/cup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "game/foundation/settings/team_settings.h"
#include "game/foundation/tables/team_rows.h"
#include "game/goals/teams/forms/sport_ability_component.h"

namespace fh {
namespace {

using namespace testing;

TEST(Cup, FeaturesHaveTheirOwnCodesAndRoundHalfToEven) {
  // Codes 1 to 5 each pick one ability; the five places of the list answer to codes 2, 3, 5, 4 and
  // 1. In the first row 10 * 1.25 = 12.5 becomes 12, in the second 17.5 becomes 18. A code given
  // twice multiplies twice, 10 * 2 * 3 = 60, while 0 and 6 change nothing.
  const struct {
    int code1;
    float factor1;
    int code2;
    float factor2;
    Abilities boosted;
  } cases[] = {
      {1, 1.25f, 1, 1, {10, 10, 10, 10, 12}}, {2, 1.75f, 3, 2, {18, 20, 10, 10, 10}},
      {4, 2, 5, 3, {10, 10, 30, 20, 10}},     {2, 2, 2, 3, {60, 10, 10, 10, 10}},
      {0, 2, 6, 2, {10, 10, 10, 10, 10}},
  };
  for (const auto& [code1, factor1, code2, factor2, boosted] : cases) {
    DRTeamFeature feature;
    std::tie(feature.Attributes1, feature.Coefficient1) = std::pair(code1, factor1);
    std::tie(feature.Attributes2, feature.Coefficient2) = std::pair(code2, factor2);
    EXPECT_EQ(Cup::Boosted({10, 10, 10, 10, 10}, feature), boosted) << code1;
  }
}

TEST(Cup, OpponentsStayInRangeAndASpareBudgetRaisesThemToTheTop) {
  Random::Seed(1);
  DRMatchTeamInformation range;
  range.MinAbility = 10;
  range.MaxAbility = 20;
  range.MaxTotalAbility = 70;
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) {
    for (const int value : AbilitiesOf(Cup::DrawOpponent(range))) seen.insert(value);
  }
  // Eleven different values within 10 to 20 mean that both ends are drawn too.
  EXPECT_THAT(seen, AllOf(SizeIs(11), Each(AllOf(Ge(10), Le(20)))));
  // Five abilities at their top need 5 * 20 = 100, which 200 more than covers.
  range.MaxTotalAbility = 200;
  EXPECT_THAT(AbilitiesOf(Cup::DrawOpponent(range)), Each(20));
}

TEST(Cup, WhoeverBeatsThePlayerTakesTheirSeat) {
  constexpr int kOpen = -1;
  const struct {
    int stage;
    bool isDefeat;
    std::array<int, 6> winners;  // by pairing
  } cases[] = {
      {1, false, {kOpen, kOpen, kOpen, kOpen, kOpen, kOpen}},
      {2, false, {0, 3, kOpen, 4, 7, kOpen}},
      {2, true, {1, 3, kOpen, 4, 7, kOpen}},
      {3, true, {0, 3, 3, 4, 7, 7}},
      {4, true, {0, 3, 0, 4, 7, 7}},
  };
  for (const auto& [stage, is_defeat, winners] : cases) {
    SportTeamGroupSetting cup;
    cup.MatchStage = stage;
    cup.IsDefeat = is_defeat;
    cup.CurMatchWins = {3, 4, 7, 7};
    // Stage 2 knows three winners, 3, 4 and 7, for pairings 1, 3 and 4; the fourth, for pairing 5,
    // joins at stage 3. The player's own pairings, 0 and 2, follow from the stage and the defeat.
    cup.CurMatchWins->resize(stage == 1 ? 0 : stage == 2 ? 3 : 4);
    std::vector<int> seated;
    for (const Cup::Pairing& pairing : Cup::kPairings)
      seated.push_back(Cup::SeatingOf(cup)[pairing.winnerSeat].value_or(kOpen));
    EXPECT_THAT(seated, ElementsAreArray(winners)) << stage;
    EXPECT_EQ(Cup::OpponentSlot(cup), stage == 1 ? 1 : stage == 2 ? 3 : 7);
  }
}

TEST(AbilityChart, TheLargestReachesFourFifthsAndTheOthersShrinkTowardsTheMiddle) {
  SportAbilityComponent chart;
  chart.SetAbility({20, 10, 20, 0, 20});
  // This is the height of a regular pentagon with a radius of 100. Corners are measured from the
  // middle of that height, so the top one lies at 90.451 and not at 100.
  const auto corners = chart.Corners(180.9017f);
  EXPECT_LT(glm::distance(corners[0], Vec2{0, 90.451f} * 0.8f), 0.01f);
  EXPECT_LT(glm::distance(corners[1], Vec2{95.106f, 21.353f} * 0.4f), 0.01f);
  EXPECT_LT(glm::distance(corners[2], Vec2{58.779f, -90.451f} * 0.8f), 0.01f);
  EXPECT_EQ(corners[3], Vec2{0});
}

}  // namespace
}  // namespace fh
