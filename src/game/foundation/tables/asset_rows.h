// The rows that turn a number into something to show or play.
#pragma once

#include "framework/data_tables/data_table.h"
#include "game/foundation/tables/cell_reader.h"

namespace fh {

// The template is "<GroupName>/<AssetName>".
struct DREntity : DataRowBase {
  std::string AssetName;
  std::string GroupName;

  TABLE_COLUMNS(AssetName, GroupName);
};

// Id: a UIFormId.
struct DRUIForm : DataRowBase {
  std::string AssetName;
  std::string UIGroupName;
  bool AllowMultiInstance = false;
  bool PauseCoveredUIForm = false;
  bool UseBackKey = false;

  TABLE_COLUMNS(AssetName, UIGroupName, AllowMultiInstance, PauseCoveredUIForm, UseBackKey);
};

// Id: a SoundId.
struct DRSound : DataRowBase {
  std::string AssetName;
  int Priority = 0;
  bool Loop = false;
  float Volume = 0;
  float SpatialBlend = 0;
  float MaxDistance = 0;  // unused
  std::string GroupName;

  TABLE_COLUMNS(AssetName, Priority, Loop, Volume, SpatialBlend, MaxDistance, GroupName);
};

}  // namespace fh
