// The registry of the waiting lines that are enabled, by kind.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "framework/framework_component.h"
#include "game/sports/sport_enum.h"

namespace fh {

class LineUpPoint;

class LineUpMgrComponent : public FrameworkComponent {
 public:
  void AddPointToLineUpPointDict(LineUpPoint& point);
  void RemovePointToLineUpPointDict(const LineUpPoint& point);
  // Valid until a line of that kind is enabled or disabled.
  std::span<const Ref<LineUpPoint>> GetLineUpPoints(LineUpPointEnum kind) const;
  // For a rebirth.
  void ClearAllLineUpPoint();

 private:
  std::map<LineUpPointEnum, std::vector<Ref<LineUpPoint>>> m_LineUpPointDict;
};

}  // namespace fh
