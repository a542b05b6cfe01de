// The rows of what stands around the sports: customers, gates and lockers.
#pragma once

#include "framework/data_tables/data_table.h"
#include "game/foundation/tables/cell_reader.h"

namespace fh {

// Ids have no gaps, since a model is drawn between the smallest and the largest.
struct DRCustomer : DataRowBase {
  int EntityID = 0;

  TABLE_COLUMNS(EntityID);
};

// Id: a gate's level. The price of the next level depends on the gate's number.
struct DRGateData : DataRowBase {
  double Gate1Upgrade = 0;
  double Gate2Upgrade = 0;
  double Gate3Upgrade = 0;
  double Gate4Upgrade = 0;
  double Gate5Upgrade = 0;
  double Gate6Upgrade = 0;
  float MinVolume = 0;  // customers per minute
  int LineUpMax = 0;

  TABLE_COLUMNS(Gate1Upgrade, Gate2Upgrade, Gate3Upgrade, Gate4Upgrade, Gate5Upgrade, Gate6Upgrade, MinVolume,
                LineUpMax);
};

// Id: the gate's number.
struct DRGateUnlock : DataRowBase {
  int UnlockSportNum = 0;  // built sports needed
  double UnlockPrice = 0;

  TABLE_COLUMNS(UnlockSportNum, UnlockPrice);
};

// Id: the locker room's level.
struct DRLockerData : DataRowBase {
  int Num = 0;              // lockers in use
  double UpgradePrice = 0;  // of the next level, 0 on the last row
  int EntityLv = 0;         // the building among the rebirth row's LockerPlaneIds, from 1
  Vec3 CameraOffset{};
  float Distance = 0;
  Vec3 CameraCloseOffset{};

  TABLE_COLUMNS(Num, UpgradePrice, EntityLv, CameraOffset, Distance, CameraCloseOffset);
};

}  // namespace fh
