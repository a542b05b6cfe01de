/*
 * Keeps one list of lines for each kind; lines add themselves when enabled and take themselves out
 * when disabled, so readers find only lines in use.
 */
#include "game/venue/queues/line_up_mgr_component.h"

#include "game/foundation/utilities/collections.h"
#include "game/venue/queues/line_up_point.h"

namespace fh {

void LineUpMgrComponent::AddPointToLineUpPointDict(LineUpPoint& point) {
  std::vector<Ref<LineUpPoint>>& points = m_LineUpPointDict[point.GetLineUpEnum()];
  if (!Contains(points, &point)) points.emplace_back(point);
}

void LineUpMgrComponent::RemovePointToLineUpPointDict(const LineUpPoint& point) {
  std::erase(m_LineUpPointDict[point.GetLineUpEnum()], &point);
}

std::span<const Ref<LineUpPoint>> LineUpMgrComponent::GetLineUpPoints(LineUpPointEnum kind) const {
  // Looked up without operator[], which would add an entry; a kind that was never registered gives
  // an empty span.
  const auto found = m_LineUpPointDict.find(kind);
  if (found == m_LineUpPointDict.end()) return {};
  return found->second;
}

void LineUpMgrComponent::ClearAllLineUpPoint() {
  for (const auto& [kind, points] : m_LineUpPointDict) {
    for (const Ref<LineUpPoint>& point : points) point->Clear();
  }
}

}  // namespace fh
