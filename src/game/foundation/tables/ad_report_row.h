// Names the event that goes with an attribution token.
#pragma once

#include "framework/data_tables/data_table.h"
#include "game/foundation/tables/cell_reader.h"

namespace fh {

// The first row with the token counts.
struct DRAdReportConfig : DataRowBase {
  std::string EventName;  // unused
  std::string IosEvt;     // unused
  std::string IosToken;   // unused
  std::string AndroidEvt;
  std::string AndroidToken;

  TABLE_COLUMNS(EventName, IosEvt, IosToken, AndroidEvt, AndroidToken);
};

}  // namespace fh
