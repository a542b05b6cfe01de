/*
 * Paints a sprite, cut down to its fill by half-plane clips.
 */
#include "engine/ui/image.h"

#include "engine/ui/painting/outlines.h"
#include "engine/ui/painting/painter.h"

namespace fh {

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  FIELD(sprite);
  FIELD(fill);
  FIELD(fillAmount);
  FIELD(grey);
}

void Image::Paint(Painter& painter, const Rect& rect) {
  if (fillAmount <= 0) return;
  if (grey) painter.Grey();
  if (fillAmount < 1) {
    const Vec2 end = rect.Min() + rect.Size() * fillAmount;
    switch (fill) {
      // Clips keep the left of a directed line: upward here, leftward below to keep the bottom.
      case FillMethod::Horizontal: painter.ClipLeftOf(end, end + Vec2(0, 1)); break;
      case FillMethod::Vertical: painter.ClipLeftOf(end, end - Vec2(1, 0)); break;
      case FillMethod::Radial:
        PaintWedge(painter, rect, 0, std::min(fillAmount, 0.5f));
        // Two clips cannot leave more than half a turn, so 0.75 is painted as 0 to 0.5 and 0.5 to
        // 0.75.
        if (fillAmount > 0.5f) PaintWedge(painter, rect, 0.5f, fillAmount);
        return;
    }
  }
  sprite.Paint(painter, rect);
}

void Image::PaintWedge(Painter& painter, const Rect& rect, float from_turns, float to_turns) const {
  // The scope ends this wedge's clips, which would otherwise cut away the second wedge.
  const Painter::Scope scope(painter);
  painter.ClipLeftOf(rect.Center() + ClockHand(from_turns), rect.Center());
  painter.ClipLeftOf(rect.Center(), rect.Center() + ClockHand(to_turns));
  sprite.Paint(painter, rect);
}

}  // namespace fh
