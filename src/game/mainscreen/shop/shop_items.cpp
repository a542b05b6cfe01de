/*
 * Runs the shop items for cash and for diamonds. Both fill their labels when enabled and act on a
 * click through the shared Wallet, passing the button's position along with what they add. The
 * cash item also works out its amount on enabling and keeps its button in step with the player's
 * diamonds.
 */
#include "game/mainscreen/shop/shop_items.h"

#include <fmt/format.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {
namespace {

CommonSetting& Wallet() { return GameEntry::SettingMgr().Common; }

// In whole days, or else in whole hours.
std::string DurationText(int minutes) {
  const int seconds = minutes * TimeUtility::kMinuteSeconds;
  // Whatever is left over is dropped: 1500 minutes read as one day, 90 minutes as one hour, and
  // fewer than 60 as zero hours.
  const int days = seconds / TimeUtility::kDaySeconds;
  const int hours = seconds / TimeUtility::kHourSeconds;
  const LocalizationMgrComponent& texts = GameEntry::LocalizationMgr();
  if (days > 0) return texts.GetString(days == 1 ? "TimeDay" : "TimeDays", days);
  return texts.GetString(hours == 1 ? "TimeHour" : "TimeHours", hours);
}

}  // namespace

void ShopCashItem::Describe(Fields& fields) {
  FIELD(timeMinutes);
  FIELD(diamond);
  FIELD(timeText);
  FIELD(cashText);
  FIELD(diamondText);
  FIELD(button);
  HANDLER(OnClick);
}

void ShopCashItem::OnEnable() {
  // Fixed until the item is next enabled, even if the profit changes meanwhile. A profit of 10 a
  // minute over 120 minutes sells as 1200.
  _cash = GameEntry::SportsMgr().GetAllMinuteProfit() * timeMinutes;
  timeText->SetText(DurationText(timeMinutes));
  cashText->SetText(ToUString(_cash));
  diamondText->SetText(std::to_string(diamond));
  // Sets the button right at once, without waiting for the first update.
  Update();
}

void ShopCashItem::Update() { button->SetInteractable(Wallet().diamond >= diamond); }

void ShopCashItem::OnClick() {
  PlaySound(SoundId::Click);
  // The wallet has the last word, whatever the button showed; cash is added only once the diamonds
  // are gone.
  if (!Wallet().TakeOffDiamond(diamond)) return;
  Wallet().AddGoldCoin(_cash, button->GetObject().Position());
  // Sent after the payment, so diamond_left is what remains: 100 less a price of 30 reports 70.
  AdsMgr::Instance()->TAEventPropertie(
      "gt_shop", {{"money_time", std::to_string(timeMinutes)},
                  {"diamond_left", std::to_string(Wallet().diamond)},
                  {"gym_lev", fmt::format("{}", fmt::join(GameEntry::SportsMgr().GetAllSportLv(), ","))}});
}

void ShopDiamondItem::Describe(Fields& fields) {
  FIELD(diamond);
  FIELD(diamondText);
  FIELD(button);
  HANDLER(OnClick);
}

void ShopDiamondItem::OnEnable() { diamondText->SetText(std::to_string(diamond)); }

void ShopDiamondItem::OnClick() {
  PlaySound(SoundId::Click);
  Wallet().AddDiamond(diamond, button->GetObject().Position());
}

}  // namespace fh
