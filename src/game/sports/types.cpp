/*
 * Registers the component types of the sports under the names by which templates refer to them.
 * Each sport passes through AddSport, which builds three names from its enum value, while the
 * remaining components and the one state behaviour are added directly by type.
 */
#include "game/sports/types.h"

#include "game/sports/building/sport_click_eventer.h"
#include "game/sports/building/sport_upgrade_animation.h"
#include "game/sports/decorations/beautify_delay.h"
#include "game/sports/decorations/game_machines.h"
#include "game/sports/duels/duel_platform.h"
#include "game/sports/figures/multi_sport_animation.h"
#include "game/sports/figures/random_animations.h"
#include "game/sports/figures/sport_animation_human.h"
#include "game/sports/figures/sport_prop.h"
#include "game/sports/group/sport_time_text.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/sports/markers/plus_mgr.h"
#include "game/sports/sport_classes.h"
#include "game/sports/swimming/pool_fittings.h"

namespace fh {
namespace {

// As <Name>Sport, <Name>SportPoint and <Name>LineUpPoint.
template <SportEnum kSport, class Building, class Place>
void AddSport() {
  // If SportName gives "Golf", the keys are GolfSport, GolfSportPoint and GolfLineUpPoint.
  // Templates refer to these strings, so changing a name or a suffix means changing the templates
  // as well.
  const std::string name(SportName(kSport));
  ComponentTypes::AddAs<Building>(name + "Sport");
  ComponentTypes::AddAs<Place>(name + "SportPoint");
  // The queue is a template over the enum value, so a new sport needs no queue class of its own.
  ComponentTypes::AddAs<SportLineUpPoint<kSport>>(name + "LineUpPoint");
}

}  // namespace

void AddSportTypes() {
  // The enum value alone decides the names, so it has to match the two classes beside it; a
  // mismatch would register them under another sport's name.
  AddSport<SportEnum::Arrow, ArrowSport, ArrowSportPoint>();
  AddSport<SportEnum::Basketball, BasketballSport, BasketballSportPoint>();
  AddSport<SportEnum::Baseball, BaseballSport, BaseballSportPoint>();
  AddSport<SportEnum::Swimming, SwimmingSport, SwimmingSportPoint>();
  AddSport<SportEnum::Boxing, BoxingSport, BoxingSportPoint>();
  AddSport<SportEnum::Football, FootballSport, FootballSportPoint>();
  AddSport<SportEnum::Tennis, TennisSport, TennisSportPoint>();
  AddSport<SportEnum::Golf, GolfSport, GolfSportPoint>();
  AddSport<SportEnum::Skate, SkateSport, SkateSportPoint>();
  AddSport<SportEnum::Fencing, FencingSport, FencingSportPoint>();

  ComponentTypes::Add<SportMgrComponent, PlusMgr, SportClickEventer, SportUpgradeAnimation, SportTimeText>();
  // SwimmingTable adds nothing to PoolFitting but a type of its own to register; PoolFitting
  // itself is not in this list.
  ComponentTypes::Add<SingleSportEquipment, ArrowSportEquipment, ArrowSportEquipment2, GolfSportEquipment,
                      SkateSportEquipment, Springboard, SwimmingTable, BoxingPlatform, FencingPlatform>();
  ComponentTypes::Add<Materials, SportAnimationHuman, SportAnimationSex, SportAnimationProp,
                      SportAnimationsEntity, SportAnimationRandomHelper, BoxingSportRandomAnimationHelper,
                      BasketballSportProp, BaseballSportProp>();
  ComponentTypes::Add<SporBeautifyDelay, SportBeautifyDelayNotDealWithAnimation, TouqiujiBeauty,
                      JiqirenBeautifyLogic>();
  StateBehaviours::Add<SkateAnimationStateRandom>();
}

}  // namespace fh
