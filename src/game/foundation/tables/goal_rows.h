// The rows of achievements, main tasks and tutorials. Each table file lists the kinds that it uses.
#pragma once

#include "framework/data_tables/data_table.h"
#include "game/foundation/tables/cell_reader.h"

namespace fh {

// An achievement.
struct DRTask : DataRowBase {
  int TaskType = 0;
  int Parameter1 = 0;  // the sport for kinds that have one, else the target
  int Parameter2 = 0;  // the target, when above 0
  int RewardDiamond = 0;
  std::string Introduce;  // text key

  TABLE_COLUMNS(TaskType, Parameter1, Parameter2, RewardDiamond, Introduce);
};

// A link of the main-task chain, which runs in the order of the file.
struct DRMainTask : DataRowBase {
  int Type = 0;
  int BuildId = 0;  // the sport, -1 for types without one
  int NeedNum = 0;
  int RewardType = 0;  // 1 for gold, else diamonds
  int RewardNum = 0;
  std::string Des;       // text key
  std::string Destip;    // unused
  bool NeedAds = false;  // a video may double the reward

  TABLE_COLUMNS(Type, BuildId, NeedNum, RewardType, RewardNum, Des, Destip, NeedAds);
};

// A tutorial.
struct DRGuideData : DataRowBase {
  int ConditionKey = 0;
  double ConditionValue = 0;
  std::vector<int> GuideStepIds;
  bool NeedComplete = false;  // starts over when interrupted, instead of counting as finished

  TABLE_COLUMNS(ConditionKey, ConditionValue, GuideStepIds, NeedComplete);
};

// How a tutorial step ends.
enum class GuideActionType { ClickAnyWay = 1, ClickTarget, WaitFoNext, AutoNext };

// A step of a tutorial.
struct DRGuideStepData : DataRowBase {
  int ActionType = 0;    // a GuideActionType
  int EndCondition = 0;  // the event that WaitFoNext awaits
  int ClickCount = 0;
  float Delay = 0;  // seconds from the last tap to the next step
  bool IsUI = false;
  bool NeedFocus = false;
  bool NeedFollowTarget = false;
  float FollowCameraDist = 0;
  std::string ParentTransName;
  std::string TargetTransName;  // path below the parent
  std::string TipKey;
  int FollowEffectId = 0;  // entity
  bool PauseGame = false;  // no customers arrive meanwhile
  int SoundId = 0;         // 0 for none
  int Finger = 0;          // the side the hand comes from, from 1

  TABLE_COLUMNS(ActionType, EndCondition, ClickCount, Delay, IsUI, NeedFocus, NeedFollowTarget,
                FollowCameraDist, ParentTransName, TargetTransName, TipKey, FollowEffectId, PauseGame,
                SoundId, Finger);
};

}  // namespace fh
