// The rows of the tables that every sport has a copy of. DataTableMgrComponent picks the sport's table.
#pragma once

#include "framework/data_tables/data_table.h"
#include "game/foundation/tables/cell_reader.h"

namespace fh {

// Id: the level, from 0.
struct DRSportBase : DataRowBase {
  double BaseProduction = 0;  // gold per customer, before every factor
  double UpgradePrice = 0;    // of the next level

  void ParseDataRow(std::string_view line) { CellReader(line).Read(Id, BaseProduction, UpgradePrice); }
};

// Id: the number of places.
struct DRSportEquipment : DataRowBase {
  int Lv = 0;              // the level that the next place needs
  double UnlockPrice = 0;  // of the next place, 0 on the last row

  void ParseDataRow(std::string_view line) { CellReader(line).Read(Id, Lv, UnlockPrice); }
};

// Id: the profit coach's level, 0 before hiring.
struct DRSportCoach : DataRowBase {
  int Diamond = 0;     // price of the next level
  int Effect = 0;      // percent
  int NextEffect = 0;  // 0 on the last row

  void ParseDataRow(std::string_view line) { CellReader(line).Read(Id, Diamond, Effect, NextEffect); }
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

 protected:
  // Each kind of sport has columns of its own in the middle of the row.
  template <class... Columns>
  void ParseAround(std::string_view line, Columns&... own) {
    CellReader(line).Read(Id, MinLv, MaxLv, Multiple, TotalMultiple, VenueEntityIds, BeautifyEntityId, own...,
                          Description, CameraDis, CameraOffset, IsPlayBuildVFX);
  }
};

struct DRSingleSportStage : DRSportStage {
  std::vector<std::string> PropAnimations;  // the clip of a game, by place
  std::vector<int> PartEntityIds;           // the equipment, by place
  int PartEmptyEntityId = 0;                // shown at a place that is not open yet

  void ParseDataRow(std::string_view line) {
    ParseAround(line, PropAnimations, PartEntityIds, PartEmptyEntityId);
  }
};

struct DRMultiSportStage : DRSportStage {
  int PropId = 0;  // the entity that the game is played with

  void ParseDataRow(std::string_view line) { ParseAround(line, PropId); }
};

// Id: the time level.
struct DRSportTime : DataRowBase {
  double UpgradePrice = 0;  // of the next time level, 0 on the last row
  float Time = 0;           // seconds of one game

  void ParseDataRow(std::string_view line) { CellReader(line).Read(Id, UpgradePrice, Time); }
};

// The same for a group sport.
struct DRMulSportTime : DRSportTime {
  float IntervalTime = 0;  // seconds between two games

  void ParseDataRow(std::string_view line) { CellReader(line).Read(Id, UpgradePrice, Time, IntervalTime); }
};

// Id: the number of players in the game.
struct DRBaseSportAnimations : DataRowBase {
  int EntityId = 0;

  void ParseDataRow(std::string_view line) { CellReader(line).Read(Id, EntityId); }
};

// Id: the lane.
struct DRSwimmingAnimations : DRBaseSportAnimations {
  std::string AnimationName;

  void ParseDataRow(std::string_view line) { CellReader(line).Read(Id, EntityId, AnimationName); }
};

}  // namespace fh
