/*
 * Builds each sector as one polygon that starts at the disc's centre and runs along its stretch of
 * rim, with a colour at every corner. Only the alpha differs between centre and rim.
 */
#include "engine/ui/sectors.h"

#include "engine/ui/painting/outlines.h"
#include "engine/ui/painting/painter.h"

namespace fh {
namespace {

constexpr float kStepsPerTurn = 72;

}  // namespace

void Sectors::Describe(Fields& fields) {
  Graphic::Describe(fields);
  FIELD(count);
  FIELD(colors);
  FIELD(share);
  FIELD(rimAlpha);
}

void Sectors::Paint(Painter& painter, const Rect& rect) {
  if (colors.empty()) return;
  const float radius = std::min(rect.width, rect.height) / 2;
  for (int sector = 0; sector < count; ++sector) {
    // In whole turns. With 8 sectors and a share of 1 this is 0.125, which gives 9 steps, and
    // sector 0 runs from -0.0625 to 0.0625. A count of zero never enters the loop, so nothing
    // divides by it.
    const float turns = share / count;
    // A rim that has faded away need not be round.
    const int steps = rimAlpha == 0 ? 1 : std::max(static_cast<int>(turns * kStepsPerTurn), 1);
    const Color middle = colors[sector % colors.size()];
    std::vector<Corner> corners{{rect.Center(), middle}};
    for (int step = 0; step <= steps; ++step) {
      const float at = static_cast<float>(sector) / count + turns * (static_cast<float>(step) / steps - 0.5f);
      corners.push_back({rect.Center() + ClockHand(at) * radius, middle.WithAlpha(middle.a * rimAlpha)});
    }
    painter.Polygon(corners);
  }
}

}  // namespace fh
