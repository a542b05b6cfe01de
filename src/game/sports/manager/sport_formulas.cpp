// The formulas of SportMgrComponent. Factors are floats and money is a double, and they meet in a fixed
// order.
#include <cmath>

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/goals/teams/team_roster.h"
#include "game/mainscreen/ads/profit_multiple.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/progression/rebirth/rebron_mgr_component.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/gates/gate_mgr_component.h"

namespace fh {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr float kTimeCoachFactor = 2;

const std::vector<SportEnum>& BuiltSports() { return GameEntry::SettingMgr().SportGroup.m_OpenedSports; }

// Dereferences the result without a test, so the sport must have a setting.
const SportBaseSetting& SettingOf(SportEnum sport) { return *GameEntry::SettingMgr().GetSportSetting(sport); }

// From the start of one game at a place to the start of the next; 0 without a row.
float CycleSeconds(SportEnum sport) {
  // A group row takes precedence, and its pause counts too: a Time of 20 and an IntervalTime of 10
  // make a cycle of 30.
  if (const DRMulSportTime* group = GameEntry::DataTableMgr().GetMulSportTime(sport)) {
    return group->Time + group->IntervalTime;
  }
  const DRSportTime* single = GameEntry::DataTableMgr().GetDRSportTime(sport);
  return single != nullptr ? single->Time : 0;
}

}  // namespace

// The time coach doubles the profit from level 1 on, and the profit coach adds a percentage on
// top. With both, an Effect of 50 gives 2 * (1 + 0.5) = 3; with neither, the result is 1.
float SportMgrComponent::GetCoachProfitCoefficient(SportEnum sport) const {
  if (!IsSport(sport)) return 1;
  const float time_coach =
      GameEntry::SettingMgr().GetCoachSetting(sport)->m_TimeImproveLv >= 1 ? kTimeCoachFactor : 1;
  const DRSportCoach* profit_coach = GameEntry::DataTableMgr().GetSportProfitCoach(sport);
  return profit_coach != nullptr ? time_coach * (1 + static_cast<float>(profit_coach->Effect) / 100)
                                 : time_coach;
}

float SportMgrComponent::GetTimeFactor(SportEnum sport) const {
  // The two factors multiply, so 0.8 from the coach and 0.5 from the card leave 0.4 of the time.
  return GetCoachTimeCoefficient(sport) * GameEntry::CardMgr().DiscountFactor(CardId::SportTime(sport));
}

double SportMgrComponent::GetOneProfit(SportEnum sport) const {
  const DRSportBase* level = GameEntry::DataTableMgr().GetDRSportBase(sport);
  const DRSportStage* stage = GameEntry::DataTableMgr().GetDRSportStage(sport);
  // A sport that is not open earns nothing, even if its rows exist.
  if (!GetSport(sport) || level == nullptr || stage == nullptr) return 0;
  // Rounding depends on how the factors are grouped, so moving one can change the last digits of
  // the amount.
  const double profit = TeamRoster::TrophyFactor(SportNumber(sport)) * level->BaseProduction *
                        ProfitMultiple::GetProfitExtraMultiple() *
                        GameEntry::RebronMgr().GetBronLvCoefficient() * GetCoachProfitCoefficient(sport);
  return stage->TotalMultiple * profit * GameEntry::CardMgr().BonusFactor(CardId::SportProfit(sport));
}

double SportMgrComponent::GetSportMinuteProfit(SportEnum sport) const {
  const float seconds = CycleSeconds(sport);
  // A profit of 50 at 4 places with a cycle of 30 seconds gives 50 * 4 * 60 / 30 = 400 a minute.
  // The test also keeps a missing row from causing a division by zero.
  return seconds > 0 ? GetOneProfit(sport) * SettingOf(sport).m_SportNum * kSecondsPerMinute / seconds : 0;
}

double SportMgrComponent::GetAllMinuteProfitOfSports() const {
  double profit = 0;
  // Goes by the saved list of built sports; one whose building is not open adds 0 through
  // GetOneProfit.
  for (const SportEnum sport : BuiltSports()) profit += GetSportMinuteProfit(sport);
  return profit;
}

double SportMgrComponent::GetAllMinuteProfit() const {
  // Rounded once, after the sum, so that fractions of single sports are not lost. In the default
  // mode halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
  return std::nearbyint(GetAllMinuteProfitOfSports() + GameEntry::GateMgr().GetTicketMinuteProfit());
}

float SportMgrComponent::GetCustomerMinuteVolume(SportEnum sport) const {
  // CycleSeconds reads only the tables, so whether the sport is open has to be tested here.
  const float seconds = GetSport(sport) ? CycleSeconds(sport) : 0;
  return seconds > 0 ? kSecondsPerMinute / seconds * static_cast<float>(SettingOf(sport).m_SportNum) : 0;
}

// UpdateFastExerciseBtn measures the crowd against this number of places.
int SportMgrComponent::GetAllOpenedSportVolume() const {
  int places = 0;
  for (const SportEnum sport : BuiltSports()) places += SettingOf(sport).m_SportNum;
  return places;
}

// The levels come without their sports, in the order of the built list, so a caller can match them
// only by position.
std::vector<int> SportMgrComponent::GetAllSportLv() const {
  std::vector<int> levels;
  for (const SportEnum sport : BuiltSports()) levels.push_back(SettingOf(sport).m_Lv);
  return levels;
}

double SportMgrComponent::GetUpgradePrice(SportEnum sport) const {
  const DRSportBase* level = GameEntry::DataTableMgr().GetDRSportBase(sport);
  // A price of 200 with a discount factor of 0.9 comes to 180. A missing row gives 0, which does
  // not mean a free upgrade.
  return level != nullptr ? level->UpgradePrice * GameEntry::CardMgr().DiscountFactor(CardId::SportLevelPrice)
                          : 0;
}

double SportMgrComponent::GetUpgradeNumPrice(SportEnum sport) const {
  const DRSportEquipment* places = GameEntry::DataTableMgr().GetDRSportEquipment(sport);
  // The card discount applies to the level price alone; this price and the one for time come
  // straight from their rows.
  return places != nullptr ? places->UnlockPrice : 0;
}

double SportMgrComponent::GetUpgradeTimePrice(SportEnum sport) const {
  const DRSportTime* time = GameEntry::DataTableMgr().GetDRSportTime(sport);
  return time != nullptr ? time->UpgradePrice : 0;
}

}  // namespace fh
