/*
 * Works out the profit factor afresh on each call from the settings, the double income and a table
 * value, while a counter of live scopes can leave the double income out.
 */
#include "game/mainscreen/ads/profit_multiple.h"

#include "engine/core/run_state.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/mainscreen/ads/ad_mgr_component.h"

namespace fh {
namespace {

// A counter and not a flag, so scopes can nest: when the inner of two ends, it falls from 2 to 1
// and the double income stays ignored.
RunState<int> ignoring_scopes;

}  // namespace

ProfitMultiple::IngoreDoubleAd::IngoreDoubleAd() { ++*ignoring_scopes; }

ProfitMultiple::IngoreDoubleAd::~IngoreDoubleAd() { --*ignoring_scopes; }

// The doublings multiply: all three give 8, and a table value of 50 then makes it 12.
float ProfitMultiple::GetProfitExtraMultiple() {
  const auto& settings = GameEntry::SettingMgr();
  float multiple = 1;
  if (settings.Common.IsSpecialDiscount) multiple *= 2;
  if (*ignoring_scopes == 0 && GameEntry::AdMgr().IsDoubleAdTime()) multiple *= 2;
  if (settings.Sign.IsDouble) multiple *= 2;
  return multiple * (1 + GameEntry::DataTableMgr().DrContent().Vipprotime / 100.f);
}

}  // namespace fh
