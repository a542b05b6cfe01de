// The ability chart: a pentagon with a corner for each ability, the first on top and the others clockwise.
// With all at 1, as at first, it is regular and as high as its rectangle.
#pragma once

#include "engine/ui/graphic.h"
#include "game/goals/teams/abilities.h"

namespace fh {

class SportAbilityComponent : public Graphic {
 public:
  SportAbilityComponent() { raycastTarget = false; }

  void Describe(Fields& fields) override;
  void Paint(Painter& painter, const Rect& rect) override;

  // Only their proportions show: the largest always reaches equally far.
  void SetAbility(const Abilities& abilities);
  // From the middle of a rectangle of this height.
  std::array<Vec2, kAbilityCount> Corners(float height) const;

 private:
  // Multiplied into the graphic's colour, which is the outline's.
  float fillAlpha = 1;
  float outline = 2;

  std::array<float, kAbilityCount> reach_{1, 1, 1, 1, 1};
};

}  // namespace fh
