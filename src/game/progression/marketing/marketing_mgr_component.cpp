/*
 * Works out the customer rate from the saved level, the running activity and other bonuses, and
 * sells levels and activities for gold. An activity is stored only as its kind and start time;
 * what is left of it is computed on demand, and an expired one is cleared when GetActivityEnum is
 * next called. Both purchases check everything else before taking gold, and change the saved state
 * only once it is paid.
 */
#include "game/progression/marketing/marketing_mgr_component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/gates/gate_mgr_component.h"

namespace fh {
namespace {

// Factors on the customer rate.
constexpr float kSantaClausFactor = 1.3f;
constexpr float kSignDoubleFactor = 1.3f;
constexpr float kOpeningRushFactor = 2;

MarketingSetting& Saved() { return GameEntry::SettingMgr().Marketing; }

const DRMarketingActivityData* Row(MarketingEnum activity) {
  return Table<DRMarketingActivityData>().GetDataRow(static_cast<int>(activity));
}

}  // namespace

float MarketingMgrComponent::GetCustomerMinuteBronSpeedVolume() {
  const auto& levels = Table<DRMarketingData>();
  // A saved level beyond the table counts as the last one. If that id has no row the lowest row is
  // used, and an empty table gives 0.
  const DRMarketingData* row = levels.GetDataRow(std::min(Saved().m_Lv, GetMaxLv()));
  if (row == nullptr) row = levels.MinIdDataRow();
  if (row == nullptr) return 0;

  const auto& settings = GameEntry::SettingMgr();
  float rate = row->Effect;
  if (settings.Common.HasSantaClaus) rate *= kSantaClausFactor;
  if (settings.Sign.IsDouble) rate *= kSignDoubleFactor;
  if (GameEntry::GateMgr().IsLoginFast()) rate *= kOpeningRushFactor;
  // The bonuses multiply rather than add up: a base of 10 with the sign bonus and the opening rush
  // is 26, a 20% card makes it 31.2, and a 50% activity 46.8.
  return rate * GameEntry::CardMgr().BonusFactor(CardId::CustomerRate) * (1 + GetMarketingEffect() / 100.f);
}

bool MarketingMgrComponent::FillsAllPlaces() {
  // A rate equal to the number of places does not count as filling them.
  return GetCustomerMinuteBronSpeedVolume() >
         static_cast<float>(GameEntry::SportsMgr().GetAllOpenedSportVolume());
}

int MarketingMgrComponent::GetMaxLv() const {
  const DRMarketingData* last = Table<DRMarketingData>().MaxIdDataRow();
  return last != nullptr ? last->Id : 0;
}

double MarketingMgrComponent::GetUpgradePrice() const {
  const DRMarketingData* row = Table<DRMarketingData>().GetDataRow(Saved().m_Lv);
  // Each row holds the price of leaving its level: with 10 levels, level 9 pays row 9's price, and
  // level 10 has nothing to buy.
  return row != nullptr && row->Id < GetMaxLv() ? row->UpgradePrice : 0;
}

bool MarketingMgrComponent::BuyLevel() {
  const double price = GetUpgradePrice();
  if (price <= 0 || !GameEntry::SettingMgr().Common.TakeOffGoldCoin(price)) return false;
  // Incremented before the call, so the main task receives the new level.
  MainTaskMgr::Instance()->Get(MainTaskType::MarketingLevel, ++Saved().m_Lv);
  return true;
}

MarketingEnum MarketingMgrComponent::GetActivityEnum() {
  // The time left is read from the saved activity directly; if that went through this method, the
  // two would call each other without end.
  if (GetActivityLeftSecond().left <= 0) Saved().m_Activity = MarketingEnum::None;
  return Saved().m_Activity;
}

int MarketingMgrComponent::GetMarketingEffect(MarketingEnum activity) const {
  const DRMarketingActivityData* row = Row(activity);
  return row != nullptr ? row->Effect : 0;
}

double MarketingMgrComponent::GetActivitySeconds(MarketingEnum activity) const {
  const DRMarketingActivityData* row = Row(activity);
  // The table counts minutes: 5 becomes 300 seconds.
  return row != nullptr ? row->Time * TimeUtility::kMinuteSeconds : 0;
}

MarketingMgrComponent::ActivityTime MarketingMgrComponent::GetActivityLeftSecond() const {
  const double total = GetActivitySeconds(Saved().m_Activity);
  if (total <= 0) return {};
  // Started at 1000 with 300 seconds to run, it has 90 left at 1210. Past the end the difference
  // turns negative and is held at 0.
  return {std::max(Saved().m_ActivityStartTime + total - TimeUtility::Current(), 0.0), total};
}

double MarketingMgrComponent::GetActivityOpenPrice(MarketingEnum activity) const {
  const DRMarketingActivityData* row = Row(activity);
  if (row == nullptr) return 0;
  const double price =
      GameEntry::SportsMgr().GetAllMinuteProfit() * row->PriceCoefficient + row->PriceConstant;
  // The discount covers the constant part too: a profit of 200 a minute, coefficient 3 and
  // constant 100 make 700, or 630 with a 10% card.
  return price * GameEntry::CardMgr().DiscountFactor(CardId::MarketingPrice);
}

bool MarketingMgrComponent::BuyActivity(MarketingEnum activity) {
  auto& settings = GameEntry::SettingMgr();
  const double price = GetActivityOpenPrice(activity);
  // The gold is taken in the last test, so a running activity or a missing price refuses before
  // anything is spent.
  if (GetActivityEnum() != MarketingEnum::None || price <= 0 || !settings.Common.TakeOffGoldCoin(price))
    return false;
  Log::Debug("Set Marketing Activity : {}", GameEntry::LocalizationMgr().GetMarketingActivityName(activity));
  if (settings.SevenActivity.IsOpen) ++settings.SevenActivity.MarketingCount;
  SetActivity(activity);
  return true;
}

// Starts the activity without payment or checks, replacing a running one and counting its time
// from now.
void MarketingMgrComponent::SetActivity(MarketingEnum activity) {
  Saved().m_Activity = activity;
  Saved().m_ActivityStartTime = TimeUtility::Current();
}

}  // namespace fh
