/*
 * Works out the prize wheel's draws and prizes from a single table row, and keeps the number of
 * spins in the day's settings. The functions don't call one another: the form draws a sector,
 * counts the spin, asks for the prize and pays it. Pay doesn't check the spins left.
 */
#include "game/mainscreen/wheel/prize_wheel.h"

#include <algorithm>

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/day_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/tables/reward_rows.h"
#include "game/foundation/utilities/collections.h"
#include "game/foundation/utilities/easy_code.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh::PrizeWheel {
namespace {

constexpr char kSpinsToday[] = "TurntableCount";
constexpr int kRowId = 1;

const DRTurntable& Row() {
  // Stands in for a missing row, so that callers needn't test for null.
  static const DRTurntable kNoPrizes;
  const DRTurntable* row = Table<DRTurntable>().GetDataRow(kRowId);
  return row != nullptr ? *row : kNoPrizes;
}

}  // namespace

int SpinsLeft() {
  const int per_day = GameEntry::DataTableMgr().DrContent().TurntableTimesPerDay;
  // Never below zero: with a limit of 5 and 6 spins counted, the result is 0 and not -1.
  return std::max(per_day - GameEntry::SettingMgr().Day.Get(kSpinsToday), 0);
}

void CountSpin() { GameEntry::SettingMgr().Day.Add(kSpinsToday, 1); }

// The position of the drawn weight is the sector, so TypeWeight has to run in step with Type, Icon
// and GoldNum.
int DrawSector() { return EasyCode::GetWeight(Row().TypeWeight); }

std::optional<WheelPrize> PrizeOf(int sector) {
  const DRTurntable& row = Row();
  const int type = ItemOr(row.Type, sector, -1);
  // A sector beyond the column comes out as -1 and is refused here. Chest is the last kind, so a
  // kind added after it must move this bound.
  if (type < 0 || type > static_cast<int>(PrizeKind::Chest)) return std::nullopt;
  const auto kind = static_cast<PrizeKind>(type);
  // Gold is given in minutes of profit: 30 at 200 a minute is 6000. For the other kinds the number
  // counts as it stands.
  const double unit = kind == PrizeKind::Gold ? GameEntry::SportsMgr().GetAllMinuteProfit() : 1;
  return WheelPrize{kind, ItemOr(row.Icon, sector, 0), unit * ItemOr(row.GoldNum, sector, 0), row.CardExp};
}

std::vector<CardGain> Pay(const WheelPrize& prize, Vec3 from) {
  CommonSetting& wallet = GameEntry::SettingMgr().Common;
  switch (prize.kind) {
    case PrizeKind::Gold: wallet.AddGoldCoin(prize.amount, from); break;
    case PrizeKind::Diamonds: wallet.AddDiamond(static_cast<int>(prize.amount), from); break;
    case PrizeKind::Chest:
      // The amount is the number of cards to draw. `from` plays no part, as cards don't fly.
      return CardDraw(Row().CardID, Row().CardIDWeight, static_cast<int>(prize.amount), prize.expPerCard)
          .DrawAndCredit();
  }
  return {};
}

}  // namespace fh::PrizeWheel
