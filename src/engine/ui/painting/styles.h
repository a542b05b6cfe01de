// How a painted thing looks. A template writes a style as a table of these fields.
#pragma once

#include <optional>

#include "engine/math/math.h"

namespace fh {

class Fields;

// The colours of a polygon or of letters.
struct InkStyle {
  Color color;
  // With this, `color` is the top of a gradient.
  std::optional<Color> bottom;
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  // How much thicker the lower edge is, which makes the thing stand out from its ground.
  float lip = 0;

  Color Bottom() const { return bottom.value_or(color); }
  void Describe(Fields& fields);
};

// A rounded rectangle. Its outline and lip lie inside it, its shadow outside.
struct BoxStyle : InkStyle {
  // Of the upper and of the lower corners. Any that is too large makes a pill or a disc.
  Vec2 radius{0};
  Color lipColor{0, 0, 0, 1};
  // The opacity of a highlight over the upper half.
  float shine = 0;
  // How far the shadow reaches.
  float shadow = 0;
  Color shadowColor{0.05f, 0.1f, 0.25f, 0.35f};
  // The width over which the edge fades, for a glow.
  float softness = 0;
  // Paints the corners of the rectangle that the rounded shape leaves free, and nothing else: a hole.
  bool hollow = false;

  void Describe(Fields& fields);
};

}  // namespace fh
