// The rows of the tables that all sports share. The id is the sport's number unless a row says otherwise.
#pragma once

#include "framework/data_tables/data_table.h"
#include "game/foundation/tables/cell_reader.h"

namespace fh {

// When and for how much a sport can be built.
struct DRSportUnlock : DataRowBase {
  int UnlockRebronNum = 0;  // the rebirth level must be above this
  double UnlockPrice = 0;

  TABLE_COLUMNS(UnlockRebronNum, UnlockPrice);
};

// The lot shown where a sport can be built.
struct DREmptyVenueData : DataRowBase {
  int VenueEntityId = 0;

  TABLE_COLUMNS(VenueEntityId);
};

// Where the camera looks when the sport's upgrade form opens and closes.
struct DRSportCameraFocus : DataRowBase {
  Vec3 OpenFocusPosition{};
  float OpenFocusDistance = 0;
  Vec3 CloseFocusPosition{};

  TABLE_COLUMNS(OpenFocusPosition, OpenFocusDistance, CloseFocusPosition);
};

// Chances are in percent and times in seconds.
struct DRSportSpectator : DataRowBase {
  int CheerProbability = 0;
  int AwardProbability = 0;
  int DiamondProbability = 0;  // that an award is diamonds
  float CashAward = 0;         // unused
  int DiamondAwardMin = 0;     // unused
  int DiamondAwardMax = 0;     // unused
  int AwardTime = 0;           // for which an award is shown
  int AwardIntervalTime = 0;   // at least, between two awards at this sport

  TABLE_COLUMNS(CheerProbability, AwardProbability, DiamondProbability, CashAward, DiamondAwardMin,
                DiamondAwardMax, AwardTime, AwardIntervalTime);
};

// The basketball audience event, in row 1. Times are in seconds.
struct DRAudience : DataRowBase {
  float OverallTime = 0;
  float IntervalTime = 0;  // between two waves of spectators showing gold
  float PresenceTime = 0;  // for which a spectator shows gold
  float CoolDownTime = 0;  // between two events
  int Multiplier = 0;      // of the taps' gold, offered at the end
  int NeedClickTimes = 0;  // for that offer
  float InComePer = 0;     // gold of a tap, in minutes of profit

  TABLE_COLUMNS(OverallTime, IntervalTime, PresenceTime, CoolDownTime, Multiplier, NeedClickTimes, InComePer);
};

// A sport's famous athlete.
struct DRFamous : DataRowBase {
  std::string FamousName;        // unused
  int BuffNumber = 0;            // unused
  int BuffParameter = 0;         // factor on the gold of a game at a single sport
  std::string StoryDescription;  // unused
  int FamousLogo = 0;            // unused
  int FamousStadium = 0;         // unused
  int FamousModel = 0;           // entity
  int RestTime = 0;              // seconds between two games

  TABLE_COLUMNS(FamousName, BuffNumber, BuffParameter, StoryDescription, FamousLogo, FamousStadium,
                FamousModel, RestTime);
};

// Id: 1 for a gold cup, 2 for a silver one.
struct DRTrophyAdditionData : DataRowBase {
  float Addition = 0;  // fraction added to the sport's profit per cup

  TABLE_COLUMNS(Addition);
};

}  // namespace fh
