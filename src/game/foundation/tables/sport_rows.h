// The rows of the tables that every sport has a copy of. DataTableMgrComponent picks the sport's table.
#pragma once

#include "framework/data_tables/data_table.h"
#include "game/foundation/tables/cell_reader.h"

namespace fh {

// Id: the level, from 0.
struct DRSportBase : DataRowBase {
  double BaseProduction = 0;  // gold per customer, before every factor
  double UpgradePrice = 0;    // of the next level

  TABLE_COLUMNS(BaseProduction, UpgradePrice);
};

// Id: the number of places.
struct DRSportEquipment : DataRowBase {
  int Lv = 0;              // the level that the next place needs
  double UnlockPrice = 0;  // of the next place, 0 on the last row

  TABLE_COLUMNS(Lv, UnlockPrice);
};

// Id: the profit coach's level, 0 before hiring.
struct DRSportCoach : DataRowBase {
  int Diamond = 0;     // price of the next level
  int Effect = 0;      // percent
  int NextEffect = 0;  // 0 on the last row

  TABLE_COLUMNS(Diamond, Effect, NextEffect);
};

// A range of levels with one look and one profit factor. Id: the stage.
struct DRSportStage : DataRowBase {
  int MinLv = 0;
  int MaxLv = 0;
  float Multiple = 0;               // as the upgrade form shows it
  double TotalMultiple = 0;         // the stage's factor in the profit
  std::vector<int> VenueEntityIds;  // the building by rebirth level, the last one for all later levels
  int BeautifyEntityId = 0;         // the decoration shown with the building
  std::string Description;          // text key
  float CameraDis = 0;              // of the camera move on reaching the stage, which 0 turns off
  Vec3 CameraOffset{};
  bool IsPlayBuildVFX = false;
};

// Each kind of sport has columns of its own in the middle of the row.
#define SPORT_STAGE_COLUMNS(...)                                                                      \
  TABLE_COLUMNS(MinLv, MaxLv, Multiple, TotalMultiple, VenueEntityIds, BeautifyEntityId, __VA_ARGS__, \
                Description, CameraDis, CameraOffset, IsPlayBuildVFX)

struct DRSingleSportStage : DRSportStage {
  std::vector<std::string> PropAnimations;  // the clip of a game, by place
  std::vector<int> PartEntityIds;           // the equipment, by place
  int PartEmptyEntityId = 0;                // shown at a place that is not open yet

  SPORT_STAGE_COLUMNS(PropAnimations, PartEntityIds, PartEmptyEntityId);
};

struct DRMultiSportStage : DRSportStage {
  int PropId = 0;  // the entity that the game is played with

  SPORT_STAGE_COLUMNS(PropId);
};

#undef SPORT_STAGE_COLUMNS

// Id: the time level.
struct DRSportTime : DataRowBase {
  double UpgradePrice = 0;  // of the next time level, 0 on the last row
  float Time = 0;           // seconds of one game

  TABLE_COLUMNS(UpgradePrice, Time);
};

// The same for a group sport.
struct DRMulSportTime : DRSportTime {
  float IntervalTime = 0;  // seconds between two games

  TABLE_COLUMNS(UpgradePrice, Time, IntervalTime);
};

// Id: the number of players in the game.
struct DRBaseSportAnimations : DataRowBase {
  int EntityId = 0;

  TABLE_COLUMNS(EntityId);
};

// Id: the lane.
struct DRSwimmingAnimations : DRBaseSportAnimations {
  std::string AnimationName;

  TABLE_COLUMNS(EntityId, AnimationName);
};

}  // namespace fh
