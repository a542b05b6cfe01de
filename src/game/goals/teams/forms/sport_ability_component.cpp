/*
 * Draws a team's abilities as a five-cornered shape. SetAbility turns the values into reaches,
 * Corners turns those into offsets from the middle of the rectangle, and Paint fills the shape and
 * outlines it. Only the rectangle's height sets the size.
 */
#include "game/goals/teams/forms/sport_ability_component.h"

#include <algorithm>

#include "engine/drawing/mesh.h"
#include "engine/ui/painting/outlines.h"
#include "engine/ui/painting/painter.h"

namespace fh {
namespace {

constexpr float kLongestReach = 0.8f;
// Of a regular pentagon with a circumradius of 1.
constexpr float kUnitHeight = 1.809017f;
// The pentagon's top is at 1 and its base at about -0.809, so its box is centred some 0.095 above
// its own centre.
constexpr Vec2 kUnitBoxCentre{0, 1 - kUnitHeight / 2};

}  // namespace

void SportAbilityComponent::Describe(Fields& fields) {
  Graphic::Describe(fields);
  FIELD(fillAlpha);
  FIELD(outline);
}

void SportAbilityComponent::SetAbility(const Abilities& abilities) {
  // Scaled by the team's own best ability, so a 50 beside a 25 gives reaches of 0.8 and 0.4. The
  // floor of 1 avoids dividing by zero when all are 0.
  const auto largest = static_cast<float>(std::max(std::ranges::max(abilities), 1));
  for (int i = 0; i < kAbilityCount; ++i)
    reach_[i] = static_cast<float>(abilities[i]) * kLongestReach / largest;
}

std::array<Vec2, kAbilityCount> SportAbilityComponent::Corners(float height) const {
  std::array<Vec2, kAbilityCount> corners;
  for (int i = 0; i < kAbilityCount; ++i) {
    const Vec2 unit = ClockHand(static_cast<float>(i) / kAbilityCount) - kUnitBoxCentre;
    corners[i] = unit * reach_[i] * height / kUnitHeight;
  }
  return corners;
}

// A fan from the middle fills it also where a weak ability dents it, and the outline smooths the fan's edge.
void SportAbilityComponent::Paint(Painter& painter, const Rect& rect) {
  const auto corners = Corners(rect.height);
  const Vec2 middle = rect.Center();
  MeshData fan;
  for (int i = 0; i < kAbilityCount; ++i) {
    for (const Vec2 point : {Vec2{0}, corners[i], corners[(i + 1) % kAbilityCount]}) {
      // The index is taken before its vertex is added, so it points at that vertex. No vertices
      // are shared: five triangles make 15.
      fan.triangles.push_back(fan.VertexCount());
      fan.positions.emplace_back(middle + point, 0);
      fan.colors.push_back(Color().WithAlpha(fillAlpha));
    }
  }
  painter.Triangles(fan);
  for (int i = 0; i < kAbilityCount; ++i)
    painter.Line(middle + corners[i], middle + corners[(i + 1) % kAbilityCount], outline);
}

}  // namespace fh
