/*
 * Creates each saved object once, files it under its setting name in entries_ and binds a named
 * reference to it. Features reach an object through its reference or, for a sport, through the two
 * getters, while Entries gives the same objects as one list. Both ways lead to the same memory, so
 * a change made through one is seen through the other.
 */
#include "game/foundation/settings/saved_objects.h"

#include <array>

#include "engine/core/log.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/day_setting.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/second_common_setting.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/team_settings.h"
#include "game/foundation/settings/venue_settings.h"

namespace fh {
namespace {

// Sport numbers start at 1 and the array at 0, so sport 1 is found at index 0. Both lists passed
// in must follow the order of the sport numbers, or a sport would get another's object.
template <class T>
T* OfSport(SportEnum sport, const std::array<T*, kSportCount>& settings) {
  if (sport == SportEnum::None) Log::Error("GetSportLv not input SportEnum.None!");
  // None has been logged by now but still gets null here, as does any other value that is no
  // sport, without a message.
  return IsSport(sport) ? settings[SportNumber(sport) - 1] : nullptr;
}

}  // namespace

template <class T>
T& SavedObjects::Add() {
  entries_.push_back({T::settingName, std::make_unique<T>()});
  // The reference is to the object on the heap, not to its Entry, so it stays good when the vector
  // grows. The cast holds because the last entry was made as a T just above.
  return static_cast<T&>(*entries_.back().object);
}

// Members are initialized in the order of their declarations in the class, whatever the order
// here. That order is also the order of Entries, and entries_ must come before them all, since Add
// pushes into it.
SavedObjects::SavedObjects()
    : Common(Add<CommonSetting>()),
      GateGroup(Add<GateGroupSetting>()),
      SportGroup(Add<SportGroupSetting>()),
      Locker(Add<LockerSetting>()),
      Marketing(Add<MarketingSetting>()),
      TaskSetting(Add<fh::TaskSetting>()),
      ADSetting(Add<fh::ADSetting>()),
      Guide(Add<GuideSetting>()),
      Name(Add<NameSetting>()),
      Match(Add<MatchSetting>()),
      Sign(Add<SignSetting>()),
      SignNew(Add<SignNewSetting>()),
      SportTeamGroup(Add<SportTeamGroupSetting>()),
      Day(Add<DaySetting>()),
      SevenActivity(Add<SevenActivitySetting>()),
      GrowGift(Add<GrowGiftSetting>()),
      Famouses(Add<FamousesSetting>()),
      SecondCommon(Add<SecondCommonSetting>()),
      Arrow(Add<ArrowSetting>()),
      Basketball(Add<BasketballSetting>()),
      Baseball(Add<BaseballSetting>()),
      Swimming(Add<SwimmingSetting>()),
      Boxing(Add<BoxingSetting>()),
      Football(Add<FootballSetting>()),
      Tennis(Add<TennisSetting>()),
      Golf(Add<GolfSetting>()),
      Skate(Add<SkateSetting>()),
      Fencing(Add<FencingSetting>()),
      ArrowCoach(Add<ArrowCoachSetting>()),
      BasketballCoach(Add<BasketballCoachSetting>()),
      BaseballCoach(Add<BaseballCoachSetting>()),
      SwimmingCoach(Add<SwimmingCoachSetting>()),
      BoxingCoach(Add<BoxingCoachSetting>()),
      FootballCoach(Add<FootballCoachSetting>()),
      TennisCoach(Add<TennisCoachSetting>()),
      GolfCoach(Add<GolfCoachSetting>()),
      SkateCoach(Add<SkateCoachSetting>()),
      FencingCoach(Add<FencingCoachSetting>()) {}

// Defined here because the header only declares BaseSettingObject, and unique_ptr needs the
// complete type to delete one.
SavedObjects::~SavedObjects() = default;

SportBaseSetting* SavedObjects::GetSportSetting(SportEnum sport) const {
  return OfSport<SportBaseSetting>(sport, {&Arrow, &Basketball, &Baseball, &Swimming, &Boxing, &Football,
                                           &Tennis, &Golf, &Skate, &Fencing});
}

CoachSetting* SavedObjects::GetCoachSetting(SportEnum sport) const {
  return OfSport<CoachSetting>(
      sport, {&ArrowCoach, &BasketballCoach, &BaseballCoach, &SwimmingCoach, &BoxingCoach, &FootballCoach,
              &TennisCoach, &GolfCoach, &SkateCoach, &FencingCoach});
}

}  // namespace fh
