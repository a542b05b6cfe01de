#include "game/progression/types.h"

#include "game/progression/cards/card_mgr_component.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/progression/offline/offline_mgr_component.h"
#include "game/progression/offline/offline_profit_form.h"
#include "game/progression/rebirth/rebron_mgr_component.h"

namespace fh {

void AddProgressionTypes() {
  ComponentTypes::Add<CardMgrComponent, MarketingMgrComponent, OfflineMgrComponent, RebronMgrComponent>();
  ComponentTypes::Add<OfflineProfitForm>();
}

}  // namespace fh
