// Finds a sport's row in the sport's own copy of a table, at the player's saved progress. A lookup gives null
// (a number, 0) for None, for a sport of the wrong kind and for a row that does not exist.
#pragma once

#include "framework/framework_component.h"
#include "game/foundation/tables/content_row.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/foundation/tables/sport_info_rows.h"
#include "game/foundation/tables/sport_rows.h"
#include "game/sports/sport_enum.h"

namespace fh {

class DataTableMgrComponent : public FrameworkComponent {
 public:
  // Row 1 of the two tuning tables, cheap enough for every frame. They throw when that row is missing.
  const DRContent& DrContent();
  const fh::DRAudience& DRAudience();

  // The first stage whose range holds the sport's level, else the last stage.
  const DRSportStage* GetDRSportStage(SportEnum sport) const;
  const DRSingleSportStage* GetDRSingleSportStage(SportEnum sport) const;
  const DRMultiSportStage* GetDRMultiSportStage(SportEnum sport) const;
  int GetMaxStageId(SportEnum sport) const;

  // A level beyond the table gets its last row.
  const DRSportBase* GetDRSportBase(SportEnum sport) const;
  int GetMaxLv(SportEnum sport) const;

  const DRSportEquipment* GetDRSportEquipment(SportEnum sport) const;
  int GetSportEquipmentMaxNum(SportEnum sport) const;

  const DRSportTime* GetDRSportTime(SportEnum sport) const;
  const DRMulSportTime* GetMulSportTime(SportEnum sport) const;
  int GetTotalTimeLv(SportEnum sport) const;

  const DRSportCoach* GetSportProfitCoach(SportEnum sport) const;
  // In diamonds.
  int GetSportTimeCoachPrice(SportEnum sport) const;

  // The show of a group game with this many players.
  const DRBaseSportAnimations* GetSportAnimations(SportEnum sport, int players) const;

  // The row of the current rebirth level.
  const DRRebronData* GetRebornData() const;

 private:
  const DRContent* _drContent = nullptr;
  const fh::DRAudience* _audience = nullptr;
};

}  // namespace fh
