/*
 * Everything here compares purchases by time in minutes. Market takes the present VenueFlow, tries
 * each gold purchase on a copy and divides its price by the income gained. ChooseForGold builds a
 * fresh Market for each call, takes the option with the lowest time, and lets the next sport or
 * rebirth displace it when that goal is near enough. ChooseCoach does without Market, as coaches
 * cost diamonds and are rated on a sport's own minute profit. Saved settings and the game's
 * managers supply the figures, so an answer holds only until the next purchase.
 */
#include "playtest/autoplay/shopping.h"

#include <algorithm>

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/tables/goal_rows.h"
#include "game/foundation/tables/venue_rows.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/progression/administration/administration_mgr_component.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/progression/rebirth/rebron_item.h"
#include "game/progression/rebirth/rebron_mgr_component.h"
#include "game/progression/upgrade/sport_upgrades.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/gates/gate_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"
#include "playtest/autoplay/venue_flow.h"
#include "playtest/playtest_error.h"

namespace fh {
namespace {

using enum Purchase::Kind;

// All times are in minutes.
constexpr double kChangeOfForm = 0.1;
// How long the player will save up for the next sport or rebirth: in the first venue, and in later ones.
constexpr double kFirstPatience = 1;
// Minutes again, chosen in ChooseForGold by whether RebronLv is 1.
constexpr double kLaterPatience = 8;
// A main task is worth a tenth of that.
constexpr double kTaskShareOfPatience = 0.1;

// In Market the payback is price over gold gained per minute; in ChooseCoach it is diamonds over
// gold per minute. The two scales must not be mixed in one list.
struct Option {
  Purchase purchase;
  double payback = 0;
};

SettingMgrComponent& Saved() { return GameEntry::SettingMgr(); }

// Tables that lack a row which play has come to leave autoplay nothing to reckon with.
template <class Row>
const Row& RowOf(const DataTable<Row>& table, int id) {
  const Row* row = table.GetDataRow(id);
  if (row == nullptr) throw PlaytestError("table {} has no row {}", table.Name(), id);
  return *row;
}

template <class Row>
const Row& Present(const Row* row, std::string_view what, SportEnum sport) {
  if (row == nullptr) throw PlaytestError("there is no {} row for {}", what, SportName(sport));
  return *row;
}

// The table's name is the sport's name with the given suffix, so "Base" and "Time" lead to that
// sport's own tables.
template <class Row>
const Row& SportRow(SportEnum sport, const char* table, int id) {
  return RowOf(GameEntry::DataTable().GetDataTable<Row>(std::string(SportName(sport)) + table), id);
}

// Group sports have a pause between games that belongs to the cycle, such as 40 + 5 = 45 seconds.
// Changeover is left out, since the flow adds it by itself.
double GameSeconds(SportEnum sport, int time_lv) {
  if (IsSingle(sport)) return SportRow<DRSportTime>(sport, "Time", time_lv).Time;
  const auto& row = SportRow<DRMulSportTime>(sport, "Time", time_lv);
  return row.Time + row.IntervalTime;
}

// Everything that gold can buy in this venue, with the time in which it earns its price.
class Market {
 public:
  Market() {
    for (const SportEnum sport : Saved().SportGroup.m_OpenedSports) {
      OfferLevel(SportUpgrades(sport));
      OfferPlaceAndTime(SportUpgrades(sport));
    }
    OfferGates();
    OfferLockersAndMarketing();
  }

  const std::vector<Option>& Options() const { return options_; }
  // Zero once the gold is there. With 200 gold, a price of 500 and an income of 100 a minute, the
  // wait is 3 minutes.
  double WaitFor(const Purchase& purchase) const {
    return std::max(purchase.price - Saved().Common.goldcoin, 0.0) / income_;
  }

 private:
  // The change is made to a copy, so options do not affect each other. The gain is that of the
  // whole venue: a price of 400 that lifts income from 100 to 120 pays back in 20 minutes. A
  // change that gains nothing gets an infinite payback; it stays in the list but loses to any
  // finite one.
  template <class Change>
  double Payback(double price, Change change) const {
    VenueFlow after = flow_;
    change(after);
    const double gain = after.Income() - income_;
    return gain > 0 ? price / gain : HUGE_VAL;
  }

  template <class Change>
  void Offer(Purchase purchase, Change change) {
    // The price is tested before `change` runs, so the lambdas that read the next level's row do
    // not look for it when there is no upgrade to price.
    if (purchase.price > 0) options_.push_back({purchase, Payback(purchase.price, change)});
  }

  // A level is worth its own gain, or its share of the stage that it leads to.
  void OfferLevel(const SportUpgrades& upgrades) {
    const SportEnum sport = upgrades.Sport();
    const int lv = upgrades.Setting().m_Lv;
    if (lv >= upgrades.LevelLimit()) return;
    const DRSportStage& stage = Present(GameEntry::DataTableMgr().GetDRSportStage(sport), "stage", sport);
    const auto row = [&](int level) -> const DRSportBase& {
      return SportRow<DRSportBase>(sport, "Base", level);
    };
    const auto payback_up_to = [&](int target) {
      // Each row holds the price of leaving its level: from level 3 to 5, rows 3 and 4 are summed.
      // The stage multiple counts only when the target lies beyond the stage's last level. A
      // production that goes from 10 to 20 with a multiple of 2 makes the factor 4.
      double price = 0;
      for (int level = lv; level < target; ++level) price += row(level).UpgradePrice;
      const double factor =
          row(target).BaseProduction / row(lv).BaseProduction * (target > stage.MaxLv ? stage.Multiple : 1);
      return Payback(price, [&](VenueFlow& flow) { flow.Of(sport).pay *= factor; });
    };
    // The first level past the stage, or the level limit if that comes sooner; in the latter case
    // no multiple is counted.
    const int next_stage = std::min(stage.MaxLv + 1, upgrades.LevelLimit());
    // The price is that of a single level, but the payback may be that of the whole road to the
    // next stage. If one level pays back in 9 minutes and the road in 5, the option gets 5, so a
    // dull level is still bought for the stage behind it. Offer would tie the payback to the
    // single price, hence the direct push.
    options_.push_back(
        {{Level, upgrades.Level().price, sport}, std::min(payback_up_to(lv + 1), payback_up_to(next_stage))});
  }

  void OfferPlaceAndTime(const SportUpgrades& upgrades) {
    const SportEnum sport = upgrades.Sport();
    // Any other value means that the next place still waits for a level. ServesMainTask reads the
    // same figure to decide whether a level or a place serves the task.
    if (upgrades.LevelForNextPlace() == 0)
      Offer({Place, upgrades.Place().price, sport}, [&](VenueFlow& flow) { ++flow.Of(sport).places; });
    Offer({TimeLevel, upgrades.TimeLevel().price, sport}, [&](VenueFlow& flow) {
      flow.Of(sport).seconds = GameSeconds(sport, upgrades.Setting().m_TimeLv + 1);
    });
  }

  void OfferGates() {
    const GateMgrComponent& gates = GameEntry::GateMgr();
    const auto rate_at = [](int lv) { return VenueFlow::GateRate(RowOf(Table<DRGateData>(), lv).MinVolume); };
    for (int gate = 1; gate <= gates.GetOpenedNum(); ++gate) {
      const int lv = gates.GetLv(gate);
      // The flow holds the sum over all open gates, so an upgrade adds just the difference: from
      // 10 to 12 customers a minute adds 2.
      Offer({.kind = Gates, .price = gates.GetUpgradePrice(gate), .gate = gate},
            [&](VenueFlow& flow) { flow.gates += rate_at(lv + 1) - rate_at(lv); });
    }
    // A gate still closed is not in the sum, so it brings its whole first-level rate.
    if (const int next = gates.GetNextUnlockGateID(); next > 0 && gates.HasSportsFor(next)) {
      Offer({.kind = Gates, .price = gates.GetUnlockPrice(next), .gate = next},
            [&](VenueFlow& flow) { flow.gates += rate_at(1); });
    }
  }

  void OfferLockersAndMarketing() {
    Offer({Lockers, GameEntry::LockerMgr().GetUpgradePrice()},
          [](VenueFlow& flow) { flow.lockers = RowOf(Table<DRLockerData>(), Saved().Locker.m_Lv + 1).Num; });
    Offer({Marketing, GameEntry::MarketingMgr().GetUpgradePrice()}, [](VenueFlow& flow) {
      const auto effect_at = [](int lv) { return RowOf(Table<DRMarketingData>(), lv).Effect; };
      // Arrivals already contain the present effect, so they are scaled by the ratio of the two;
      // an effect that goes from 2 to 4 doubles them.
      flow.arrivals *= effect_at(Saved().Marketing.m_Lv + 1) / effect_at(Saved().Marketing.m_Lv);
    });
  }

  // Members are initialised in this order: income_ is computed from flow_, and both must be ready
  // before the constructor's body makes its offers.
  const VenueFlow flow_ = VenueFlow::Current();
  const double income_ = flow_.Income();
  std::vector<Option> options_;
};

// The next sport, or the next rebirth when this venue has all of its sports.
std::optional<Purchase> NextGoal() {
  const AdministrationMgrComponent& office = GameEntry::AdminMgr();
  const SportEnum sport = GameEntry::SportsMgr().GetNextNeedOpenSport();
  // A sport in any other build state is passed over, and the rebirth becomes the goal.
  if (IsSport(sport) && office.GetBuildType(sport) == AdministrationBuildItemType::ToBuild)
    return Purchase{Build, office.GetBuildPrice(sport), sport};
  if (Saved().Common.RebronLv >= GameEntry::RebronMgr().GetMaxLv()) return std::nullopt;
  return Purchase{Rebirth, RebronItem::RebornPrice(Saved().Common.RebronLv + 1)};
}

bool ServesMainTask(const Purchase& purchase) {
  const MainTaskMgr& tasks = *MainTaskMgr::Instance();
  // With all tasks done, or the current one waiting to be claimed, no purchase moves a task on.
  // The test also comes before Current() is dereferenced.
  if (tasks.CompeleAll() || tasks.CanGetCur()) return false;
  const DRMainTask& task = *tasks.Current();
  const bool is_its_sport = SportNumber(purchase.sport) == task.BuildId;
  switch (static_cast<MainTaskType>(task.Type)) {
    case MainTaskType::SportLevel: return is_its_sport && purchase.kind == Level;
    // When the next place waits for a level, buying levels is the way to fulfil a task about
    // places.
    case MainTaskType::SportPlaces:
      return is_its_sport &&
             purchase.kind == (SportUpgrades(purchase.sport).LevelForNextPlace() > 0 ? Level : Place);
    // Only an unlock counts. Offers to upgrade carry a number up to GetOpenedNum(), so they fail
    // this test.
    case MainTaskType::Gates: return purchase.gate > GameEntry::GateMgr().GetOpenedNum();
    case MainTaskType::LockerLevel: return purchase.kind == Lockers;
    case MainTaskType::MarketingLevel: return purchase.kind == Marketing;
    default: return false;
  }
}

}  // namespace

double NextNewGoalPrice() {
  const AdministrationMgrComponent& office = GameEntry::AdminMgr();
  using enum AdministrationBuildItemType;
  // Unlike NextGoal, this walks on past sports that were built in an earlier venue, and stops at
  // the first one that is held back by the rebirth level.
  for (SportEnum sport = GameEntry::SportsMgr().GetNextNeedOpenSport();
       IsSport(sport) && office.GetBuildType(sport) != ConditionBuildForRebornLv;
       sport = NextSportEnum(sport)) {
    // A sport counts as new until its lasting settings have an entry marked isFirstBuild.
    const bool is_new = std::ranges::none_of(Saved().Common.SportForeverSettings, [&](const auto& ever) {
      return ever.sportEnum == sport && ever.isFirstBuild;
    });
    if (is_new) return office.GetBuildPrice(sport);
  }
  if (Saved().Common.RebronLv >= GameEntry::RebronMgr().GetMaxLv()) return 0;
  return RebronItem::RebornPrice(Saved().Common.RebronLv + 1);
}

std::optional<Purchase> ChooseForGold(const std::optional<Purchase>& last) {
  const Market market;
  const std::optional<Purchase> goal = NextGoal();
  if (market.Options().empty()) return goal;

  const double patience = Saved().Common.RebronLv == 1 ? kFirstPatience : kLaterPatience;
  // The player can change forms while the gold comes in, so the longer of the two counts, not
  // their sum: a wait of 0.05, a change of 0.1 and a payback of 4 make 4.1. A main task within
  // reach, 0.1 minutes in the first venue and 0.8 later, drops its payback and so beats nearly
  // everything.
  const auto time_to_pay_back = [&](const Option& option) {
    const double wait = market.WaitFor(option.purchase);
    const double way = last && last->SharesFormWith(option.purchase) ? 0 : kChangeOfForm;
    const bool is_task = ServesMainTask(option.purchase) && wait <= kTaskShareOfPatience * patience;
    return std::max(wait, way) + (is_task ? 0 : option.payback);
  };
  // The reference points into `market`, which must outlive it. Among equals the option offered
  // first wins.
  const Option& best = *std::ranges::min_element(market.Options(), {}, time_to_pay_back);
  // The goal may take as long as the best option needs to arrive and pay back, capped by patience,
  // but never less than the wait for that option. In a later venue, a best option with a wait of 2
  // and a payback of 5 gives 7: a goal 6 minutes away is preferred, one 7.5 minutes away is not.
  const double worth_waiting =
      std::max(market.WaitFor(best.purchase), std::min(patience, time_to_pay_back(best)));
  return goal && market.WaitFor(*goal) <= worth_waiting ? goal : best.purchase;
}

std::optional<Purchase> ChooseCoach() {
  std::vector<Option> options;
  for (const SportEnum sport : Saved().SportGroup.m_OpenedSports) {
    const SportUpgrades upgrades(sport);
    // The share is the part of the sport's present minute profit that the coach adds.
    const auto offer = [&](Purchase::Kind kind, double diamonds, double share_gained) {
      if (diamonds > 0)
        options.push_back({{kind, diamonds, sport}, diamonds / (share_gained * upgrades.MinuteProfit())});
    };
    // Effects are percentages on top of 100: going from 50 to 100 adds 50 / 150, a third of what
    // the sport earns now.
    const DRSportCoach& coach = Present(GameEntry::DataTableMgr().GetSportProfitCoach(sport), "coach", sport);
    offer(ProfitCoach, upgrades.ProfitCoach().price,
          (coach.NextEffect - coach.Effect) / (100.0 + coach.Effect));
    // A time coach is rated as if he brought the sport's whole minute profit once more.
    offer(TimeCoach, upgrades.TimeCoach().price, 1);
  }
  const auto best = std::ranges::min_element(options, {}, &Option::payback);
  // If the best coach is too dear, none is returned, not a cheaper one, so the diamonds are saved
  // for him. The empty list is tested first, as `best` points at nothing then.
  if (best == options.end() || best->purchase.price > Saved().Common.diamond) return std::nullopt;
  return best->purchase;
}

}  // namespace fh
