#include "game/progression/rebirth/rebron_mgr_component.h"

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/progression/rebirth/rebron_item.h"

namespace fh {

double RebronMgrComponent::GetBronLvCoefficient() const {
  const DRRebronData* row = GameEntry::DataTableMgr().GetRebornData();
  return (row != nullptr ? row->TotalMultiple : 1) *
         GameEntry::CardMgr().BonusFactor(CardId::RebirthMultiple);
}

int RebronMgrComponent::GetMaxLv() const {
  const DRRebronData* last = Table<DRRebronData>().MaxIdDataRow();
  return last != nullptr ? last->Id : 0;
}

bool RebronMgrComponent::CanAffordNextLevel() const {
  const CommonSetting& common = GameEntry::SettingMgr().Common;
  const DRRebronData* next = Table<DRRebronData>().GetDataRow(common.RebronLv + 1);
  return next != nullptr && next->Price > 0 && common.goldcoin >= RebronItem::RebornPrice(next->Id);
}

}  // namespace fh
