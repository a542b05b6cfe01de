// The start data of a sport's upgrade form.
#pragma once

#include "framework/references/reference_pool.h"
#include "game/sports/sport_enum.h"

namespace fh {

struct SportUpgradeData : Reference {
  static Pooled<SportUpgradeData> Create(SportEnum sport) {
    auto data = ReferencePool::Acquire<SportUpgradeData>();
    data->m_SportEnum = sport;
    return data;
  }

  SportEnum m_SportEnum = SportEnum::None;
};

}  // namespace fh
