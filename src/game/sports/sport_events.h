// What the games tell the props and decorations around them.
#pragma once

#include "framework/events/event_component.h"
#include "game/sports/sport_enum.h"

namespace fh {

struct SingleSportStageChangeEventArgs : GameEventArgs {
  static Pooled<SingleSportStageChangeEventArgs> Create(fh::SportEnum sport, SingleSportDetailedStage stage,
                                                        int sportingId) {
    auto args = ReferencePool::Acquire<SingleSportStageChangeEventArgs>();
    args->SportEnum = sport;
    args->Stage = stage;
    args->SportingId = sportingId;
    return args;
  }

  fh::SportEnum SportEnum{};
  SingleSportDetailedStage Stage{};
  int SportingId = 0;  // the place's number
};

// One game's come in the order Prepared, StartEffect, Show, Hide, EndEffect, End; during the boost, only the
// first and the last.
struct MultiSportStageChangeEventArgs : GameEventArgs {
  static Pooled<MultiSportStageChangeEventArgs> Create(fh::SportEnum sport, MultiSportDetailedStage stage,
                                                       int sportingNum) {
    auto args = ReferencePool::Acquire<MultiSportStageChangeEventArgs>();
    args->SportEnum = sport;
    args->Stage = stage;
    args->SportingNum = sportingNum;
    return args;
  }

  fh::SportEnum SportEnum{};
  MultiSportDetailedStage Stage{};
  int SportingNum = 0;
};

// The sport's places have been rebuilt, and there may be more of them.
template <SportEnum kSport>
struct PlacesShownEventArgs : GameEventArgs {};

using SpringboardShowEventArgs = PlacesShownEventArgs<SportEnum::Swimming>;
using BoxingPlatformShowGameArgs = PlacesShownEventArgs<SportEnum::Boxing>;
using FencingPlatformShowGameArgs = PlacesShownEventArgs<SportEnum::Fencing>;

struct SpringboardAnimationShowEventArgs : GameEventArgs {
  static Pooled<SpringboardAnimationShowEventArgs> Create(int boardId, float time) {
    auto args = ReferencePool::Acquire<SpringboardAnimationShowEventArgs>();
    args->BoardId = boardId;
    args->Time = time;
    return args;
  }

  int BoardId = 0;
  float Time = 0;  // seconds into the dive; below 0 when it has stopped
};

struct SportEnableEventArgs : GameEventArgs {};
struct SportDisableEventArgs : GameEventArgs {};

}  // namespace fh
