// The classes of each sport that differ from their family by nothing but the sport.
#pragma once

#include "game/sports/archery/arrow_sport.h"
#include "game/sports/archery/arrow_sport_point.h"
#include "game/sports/duels/duel_sport.h"
#include "game/sports/swimming/swimming_sport.h"

namespace fh {

using GolfSport = SportOf<BaseSingleSport, SportEnum::Golf>;
using SkateSport = SportOf<BaseSingleSport, SportEnum::Skate>;
using BasketballSport = SportOf<BaseMultiSport, SportEnum::Basketball>;
using BaseballSport = SportOf<BaseMultiSport, SportEnum::Baseball>;
using FootballSport = SportOf<BaseMultiSport, SportEnum::Football>;
using TennisSport = SportOf<BaseMultiSport, SportEnum::Tennis>;
using BoxingSport = DuelSport<SportEnum::Boxing>;
using FencingSport = DuelSport<SportEnum::Fencing>;

using BasketballSportPoint = SportPointOf<BaseMultiSportPoint, SportEnum::Basketball>;
using BaseballSportPoint = SportPointOf<BaseMultiSportPoint, SportEnum::Baseball>;
using FootballSportPoint = SportPointOf<BaseMultiSportPoint, SportEnum::Football>;
using TennisSportPoint = SportPointOf<BaseMultiSportPoint, SportEnum::Tennis>;
using BoxingSportPoint = SportPointOf<DuelSportPoint, SportEnum::Boxing>;
using FencingSportPoint = SportPointOf<DuelSportPoint, SportEnum::Fencing>;

// ArrowLineUpPoint, BasketballLineUpPoint and so on.
template <SportEnum kSport>
using SportLineUpPoint = SportLineUpPointOf<
    std::conditional_t<IsSingle(kSport), BaseSingleSportLineUpPoint, BaseMultiSportLineUpPoint>, kSport>;

}  // namespace fh
