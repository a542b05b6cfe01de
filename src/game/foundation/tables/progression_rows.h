// The rows of marketing, rebirth, cards and card boxes.
#pragma once

#include "framework/data_tables/data_table.h"
#include "game/foundation/tables/cell_reader.h"

namespace fh {

// Id: the marketing level.
struct DRMarketingData : DataRowBase {
  double UpgradePrice = 0;  // of the next level
  float Effect = 0;         // customers arriving per minute

  TABLE_COLUMNS(UpgradePrice, Effect);
};

// Id: a MarketingEnum.
struct DRMarketingActivityData : DataRowBase {
  double PriceCoefficient = 0;  // minutes of profit
  double PriceConstant = 0;     // added to those
  int Effect = 0;               // percent
  int Time = 0;                 // minutes

  TABLE_COLUMNS(PriceCoefficient, PriceConstant, Effect, Time);
};

// Id: the rebirth level, from 1.
struct DRRebronData : DataRowBase {
  double Price = 0;                 // of the rebirth into this level, which is closed when below 1
  float Multiple = 0;               // unused
  double TotalMultiple = 0;         // the lasting profit factor
  bool IsAlwaysShow = false;        // listed even while two or more levels ahead
  int EntityId = 0;                 // the terrain
  std::vector<int> LockerPlaneIds;  // the locker-room building, by grade
  int LockersId = 0;
  std::vector<int> CarIds;
  int BusId = 0;
  int GatesId = 0;
  int VendingsId = 0;
  std::vector<int> CameraArea;        // xMin, xMax, zMin, zMax
  std::vector<int> PreviewItemIds;    // rows of RebronItemPreviewData
  int PreviewBg = 0;                  // from 1
  std::vector<int> VenueLevelLimits;  // by sport
  int Vipcashmin = 0;                 // the investor's offer, in minutes of profit
  int Vipcashmax = 0;
  int Cashmin = 0;  // unused
  int Cashmax = 0;  // unused

  TABLE_COLUMNS(Price, Multiple, TotalMultiple, IsAlwaysShow, EntityId, LockerPlaneIds, LockersId, CarIds,
                BusId, GatesId, VendingsId, CameraArea, PreviewItemIds, PreviewBg, VenueLevelLimits,
                Vipcashmin, Vipcashmax, Cashmin, Cashmax);
};

// One of the things that a rebirth brings.
struct DRRebronItemPreviewData : DataRowBase {
  std::string Name;  // text key
  std::string Desc;  // text key
  int Icon = 0;      // among the sport icons, from 1
  int ItemType = 0;  // background colour, from 1

  TABLE_COLUMNS(Name, Desc, Icon, ItemType);
};

// Ids 0 to 9 raise a sport's profit, 10 to 19 shorten its games, and the rest have one effect each.
struct DRCardInfo : DataRowBase {
  std::string Desc;          // text key
  std::string Name;          // text key
  int RewardNum = 0;         // bonus per level
  int MaxLevel = 0;          // the last row's holds for every card
  int IsRate = 0;            // unused
  int Quality = 0;           // 1 to 3
  std::vector<int> NeedExp;  // entry i leads from level i to the next
  int FarmId = 0;            // the sport that must be built, 0 for none
  int Hidden = 0;            // 1 hides the card, and anything but 0 keeps it out of draws
  int Type = 0;              // group in the card form
  int Array = 0;             // unused
  std::string Typedesc;      // text key of the group's heading

  TABLE_COLUMNS(Desc, Name, RewardNum, MaxLevel, IsRate, Quality, NeedExp, FarmId, Hidden, Type, Array,
                Typedesc);
};

// Id: 0 for the wood box, 1 for the gold box.
struct DRBoxInfo : DataRowBase {
  std::vector<int> CardID;
  std::vector<int> CardIDWeight;
  int CardExp = 0;        // per card drawn
  int CardExpWeight = 0;  // unused
  int CardNum = 0;

  TABLE_COLUMNS(CardID, CardIDWeight, CardExp, CardExpWeight, CardNum);
};

}  // namespace fh
