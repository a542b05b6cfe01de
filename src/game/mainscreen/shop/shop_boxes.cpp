/*
 * Decides when the wood and gold boxes can be had, and draws their cards. An opening makes its
 * checks first, then takes the price or the day's count, and only then draws. For the reminder,
 * the settings keep a time stamp and a ready flag for each of two timers: InitShopTime starts
 * them, UpdateTimers raises the flags, and opening a wood box restarts its own. Everything lasting
 * lives in the settings.
 */
#include "game/mainscreen/shop/shop_boxes.h"

#include <algorithm>

#include "engine/time/time.h"
#include "engine/time/wall_clock.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/day_setting.h"
#include "game/foundation/settings/second_common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/mainscreen/host/ads_mgr.h"

namespace fh::ShopBoxes {
namespace {

constexpr char kWoodBoxesToday[] = "Game_FreeBoxNum";

SecondCommonSetting& Saved() { return GameEntry::SettingMgr().SecondCommon; }
const DRContent& Content() { return GameEntry::DataTableMgr().DrContent(); }

// None for a stamp that was never written, or is no date.
std::optional<double> DateOf(const std::optional<std::string>& stamp) {
  return ParseWallClock(stamp.value_or(""));
}

// A missing or unreadable stamp counts as run out. The limit itself counts too: a stamp of 1000
// with 600 seconds runs out at 1600.
bool HasRunOut(const std::optional<std::string>& stamp, double seconds) {
  const std::optional<double> date = DateOf(stamp);
  return !date || Time::WallClock() - *date >= seconds;
}

void StampWoodBox(bool is_ready) {
  Saved().Game_OpenShopBoxFree = FormatWallClock(Time::WallClock());
  Saved().Game_OpenShopBoxCanGetFree = is_ready;
}

CardDraw DrawOf(BoxType box) {
  const DRBoxInfo* row = Table<DRBoxInfo>().GetDataRow(static_cast<int>(box));
  // A box without a row becomes a draw with no cards, so HasCards can be asked about it like any
  // other.
  if (row == nullptr) return {{}, {}, 0, 0};
  return {row->CardID, row->CardIDWeight, row->CardNum, row->CardExp};
}

std::vector<CardGain> GetRewardTypeRandom(BoxType box) {
  AdsMgr::Instance()->TAEventPropertie(
      "MainBox", {{"action", "Click"}, {"type", "wood"}, {"isSuper", "false"}, {"SlideNum", "0"}});
  return DrawOf(box).DrawAndCredit();
}

}  // namespace

int WoodBoxesLeft() {
  // If the limit is 3 and 5 were opened, this gives 0, not -2. Callers test for exactly 0, so a
  // negative count would pass as boxes left.
  return std::max(Content().Adboxlimit - GameEntry::SettingMgr().Day.Get(kWoodBoxesToday), 0);
}

int GoldBoxPrice() { return Content().Treasurecost; }

bool CanAffordGoldBox() { return GameEntry::SettingMgr().Common.diamond >= GoldBoxPrice(); }

bool HasCards(BoxType box) { return !DrawOf(box).IsEmpty(); }

std::vector<CardGain> OpenWoodBox() {
  if (WoodBoxesLeft() == 0 || !HasCards(BoxType::Wood)) return {};
  StampWoodBox(false);
  GameEntry::SettingMgr().Day.Add(kWoodBoxesToday, 1);
  // Asked again after the count has gone up, so the day's last box is the one that sets this.
  if (WoodBoxesLeft() == 0) Saved().Game_FreeBoxLitmit = 1;
  return GetRewardTypeRandom(BoxType::Wood);
}

std::vector<CardGain> OpenGoldBox() {
  // The order matters: TakeOffDiamond takes the price as it answers, so the cards must be checked
  // first.
  if (!HasCards(BoxType::Gold) || !GameEntry::SettingMgr().Common.TakeOffDiamond(GoldBoxPrice())) return {};
  return GetRewardTypeRandom(BoxType::Gold);
}

void InitShopTime() {
  // A readable stamp means the timers have started, and later openings of the shop leave them
  // alone.
  if (DateOf(Saved().Game_OpenShopBox)) return;
  Saved().Game_OpenShopBox = FormatWallClock(Time::WallClock());
  Saved().Game_OpenShopBoxCanGet = 0;
  StampWoodBox(true);
}

void UpdateTimers() {
  SecondCommonSetting& saved = Saved();
  if (HasRunOut(saved.Game_OpenShopBox, Content().Treasureinterval)) saved.Game_OpenShopBoxCanGet = 1;
  if (HasRunOut(saved.Game_OpenShopBoxFree, Content().Adboxtime)) saved.Game_OpenShopBoxCanGetFree = 1;
}

bool CanGetFree() { return Saved().Game_OpenShopBoxCanGetFree == 1; }

void OfferWoodBox() {
  StampWoodBox(true);
  // Frees exactly one box, and only when none is left: with a limit of 3 the count goes back to 2.
  if (WoodBoxesLeft() == 0) GameEntry::SettingMgr().Day.Set(kWoodBoxesToday, Content().Adboxlimit - 1);
}

bool RedShop() {
  const SecondCommonSetting& saved = Saved();
  if (!DateOf(saved.Game_OpenShopBoxFree)) return true;
  // The stamps are checked as well as the flags, because the flags are only as fresh as the last
  // UpdateTimers.
  if (saved.Game_OpenShopBoxCanGet == 1 || HasRunOut(saved.Game_OpenShopBox, Content().Treasureinterval))
    return true;
  return WoodBoxesLeft() > 0 && (CanGetFree() || HasRunOut(saved.Game_OpenShopBoxFree, Content().Adboxtime));
}

}  // namespace fh::ShopBoxes
