// The wallet's events. They are queued, so each carries the total of its own change.
#pragma once

#include <optional>

#include "engine/math/math.h"
#include "framework/events/event_component.h"

namespace fh {

struct GoldUpdateEventArgs : GameEventArgs {
  double m_Gold = 0;
  std::optional<Vec3> m_Position;  // where the gold came from

  void Fill(double total, std::optional<Vec3> position = std::nullopt) {
    m_Gold = total;
    m_Position = position;
  }
};

struct DiamondUpdateEventArgs : GameEventArgs {
  int m_Diamond = 0;
  std::optional<Vec3> m_Position;  // where the diamonds came from

  void Fill(int total, std::optional<Vec3> position = std::nullopt) {
    m_Diamond = total;
    m_Position = position;
  }
};

}  // namespace fh
