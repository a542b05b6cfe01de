#include "game/progression/rebirth/rebron_item.h"

#include <stdexcept>

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/progression/cards/card_mgr_component.h"

namespace fh {

double RebronItem::RebornPrice(int lv) {
  const DRRebronData* row = Table<DRRebronData>().GetDataRow(lv);
  if (row == nullptr) throw std::out_of_range("there is no rebirth level " + std::to_string(lv));
  const double member_factor = 1 - GameEntry::DataTableMgr().DrContent().Vipspeed / 100.0;
  return row->Price * GameEntry::CardMgr().DiscountFactor(CardId::RebirthPrice) * member_factor;
}

}  // namespace fh
