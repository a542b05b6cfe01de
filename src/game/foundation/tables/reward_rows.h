// The rows of the rewards that come back day by day.
#pragma once

#include "framework/data_tables/data_table.h"
#include "game/foundation/tables/cell_reader.h"

namespace fh {

// Id: the day of the first calendar, 1 to 28.
struct DRSignIn : DataRowBase {
  int AwardType = 0;  // 1 diamonds, 2 double profit, 3 a full basketball court, 4 gold, 5 nothing
  int AwardParameter = 0;
  std::string AwardDescription;  // text key

  TABLE_COLUMNS(AwardType, AwardParameter, AwardDescription);
};

// The calendar of every later cycle.
struct DRSignInWith4Weeks : DRSignIn {};

// A task of the seven-day activity. Its kinds and parameters are those of DRTask.
struct DRSevenActivityTaskConfig : DataRowBase {
  int ActivityTaskType = 0;
  int ActivityParameter1 = 0;
  int ActivityParameter2 = 0;
  int RewardPoints = 0;
  std::string ActivityIntroduce;  // text key
  int ForwardTo = 0;              // where the go button leads, below 0 for no button
  std::string ConditionDesc;      // text key, shown while that is out of reach

  TABLE_COLUMNS(ActivityTaskType, ActivityParameter1, ActivityParameter2, RewardPoints, ActivityIntroduce,
                ForwardTo, ConditionDesc);
};

// Id: the day, 1 to 7.
struct DRSevenActivityTask : DataRowBase {
  std::vector<int> ActivityDate;  // rows of SevenActivityTaskConfig

  TABLE_COLUMNS(ActivityDate);
};

// Ids run from 1 in rising order of points.
struct DRSevenActivityPointReward : DataRowBase {
  int PointDemand = 0;
  int DiamonReward = 0;
  int CardReward = 0;         // 1 gives archery's famous athlete in place of diamonds
  int RewardPhotoBefore = 0;  // unused
  int RewardPhotoAfter = 0;   // unused

  TABLE_COLUMNS(PointDemand, DiamonReward, CardReward, RewardPhotoBefore, RewardPhotoAfter);
};

// A sport's time coach as a gift.
struct DRGrowGift : DataRowBase {
  int StadiumName = 0;      // the sport
  int DiamondAmount = 0;    // paid when that coach is hired already
  int CoacchPhoto = 0;      // from 1
  std::string Description;  // text key

  TABLE_COLUMNS(StadiumName, DiamondAmount, CoacchPhoto, Description);
};

// The prize wheel, in row 1. The first four lists have an entry per slot.
struct DRTurntable : DataRowBase {
  std::vector<int> Icon;
  std::vector<int> Type;  // 0 gold, 1 diamonds, 2 a card chest
  std::vector<int> TypeWeight;
  std::vector<int> GoldNum;  // minutes of profit, diamonds or cards
  std::vector<int> CardID;
  std::vector<int> CardIDWeight;
  int CardExp = 0;
  int CardExpWeight = 0;          // unused
  std::vector<std::string> Desc;  // unused

  TABLE_COLUMNS(Icon, Type, TypeWeight, GoldNum, CardID, CardIDWeight, CardExp, CardExpWeight, Desc);
};

}  // namespace fh
