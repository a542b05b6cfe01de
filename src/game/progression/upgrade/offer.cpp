/*
 * Prices an offer against the gold or diamonds in the wallet at the time of the call. A price of
 * zero or less gives the empty offer, whose button has no text and takes no press.
 */
#include "game/progression/upgrade/offer.h"

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/utilities/unit_utils.h"

namespace fh {

Offer Offer::ForGold(double price) {
  if (price <= 0) return {};
  return {price, ToUString(price), price <= GameEntry::SettingMgr().Common.GetGoldCoin()};
}

Offer Offer::ForDiamonds(int price) {
  if (price <= 0) return {};
  const bool can_pay = price <= GameEntry::SettingMgr().Common.GetDiamond();
  return {static_cast<double>(price), std::to_string(price), can_pay};
}

}  // namespace fh
