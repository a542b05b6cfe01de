/*
 * Income is estimated by finding how many customers a minute get through the venue. Current()
 * fills a VenueFlow from the live game; Income() turns its sports into capacities, searches for
 * the customer rate that the lockers can hold, and joins that softly with arrivals and gates. Each
 * sport then earns at a rate limited by both the customers and its own capacity. Rates are per
 * minute, while the constants and the sports' times are in seconds.
 */
#include "playtest/autoplay/venue_flow.h"

#include <cmath>

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/gates/gate_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"

namespace fh {
namespace {

constexpr double kMinute = 60;
// Seconds that the tables do not hold.
constexpr double kGateHandover = 2;
constexpr double kSingleChangeover = 7;
constexpr double kGroupChangeover = 9;
constexpr double kJoiningPerPlayer = 0.7;
constexpr double kWalkBetweenSports = 16;
constexpr double kLockerVisit = 25;

// A full sport is taken to have its places and this many more people waiting.
constexpr int kQueueBeyondPlaces = 6;
constexpr double kMostCustomers = 256;
constexpr int kHalvings = 20;

// A little below the lesser, as random arrivals leave every step idle now and then.
double SoftMin(double a, double b) {
  // Fourth powers let the lesser rate dominate: 10 and 20 give about 9.85, 10 and 10 about 8.41. A
  // rate of 0 has infinite weight and makes the result 0.
  const auto weight = [](double rate) { return 1 / (rate * rate * rate * rate); };
  return 1 / std::sqrt(std::sqrt(weight(a) + weight(b)));
}

std::vector<double> Capacities(const VenueFlow& flow) {
  std::vector<double> capacities;
  for (int number = 1; const VenueFlow::Sport& sport : flow.sports) {
    // `flow.sports` is ordered by sport number from 1, which is how the sport's type is recovered
    // here.
    const double changeover = IsSingle(ToSportEnum(number++))
                                  ? kSingleChangeover
                                  : kGroupChangeover + kJoiningPerPlayer * sport.places;
    // Two places with 23 seconds of play and 7 of changeover serve 60 * 2 / 30 = 4 customers a
    // minute.
    capacities.push_back(kMinute * sport.places / (sport.seconds + changeover));
  }
  return capacities;
}

// Those who walk, play or queue, when so many come in each minute.
double PeopleInside(const VenueFlow& flow, const std::vector<double>& capacities, double customers) {
  // Rate times stay gives the number present: 30 customers a minute with three sports spend 25 +
  // 48 seconds on the way, so 36.5 of them are walking or changing.
  double people = customers * (kLockerVisit + kWalkBetweenSports * std::ssize(capacities)) / kMinute;
  for (std::size_t index = 0; index < capacities.size(); ++index) {
    const int places = flow.sports[index].places;
    const double load = SoftMin(customers, capacities[index]) / capacities[index];
    // The sixth power keeps the queue near nothing until the sport is almost full: about 0.02 of
    // its length at half load, 0.35 at a load of 0.84.
    people += places * load + (places + kQueueBeyondPlaces) * std::pow(load, 6);
  }
  return people;
}

double CustomersThatLockersHold(const VenueFlow& flow, const std::vector<double>& capacities) {
  double low = 0;
  double high = kMostCustomers;
  // Bisection works because more customers always mean more people inside. Twenty halvings of 256
  // leave an error below 0.001. When lockers are no limit, `high` stays at 256.
  for (int step = 0; step < kHalvings; ++step) {
    const double middle = (low + high) / 2;
    (PeopleInside(flow, capacities, middle) <= flow.lockers ? low : high) = middle;
  }
  return high;
}

}  // namespace

VenueFlow VenueFlow::Current() {
  const GateMgrComponent& gates = GameEntry::GateMgr();
  const SportMgrComponent& sports = GameEntry::SportsMgr();
  VenueFlow flow;
  flow.arrivals = GameEntry::MarketingMgr().GetCustomerMinuteBronSpeedVolume();
  for (int gate = 1; gate <= gates.GetOpenedNum(); ++gate) flow.gates += GateRate(gates.GetMinVolume(gate));
  flow.lockers = GameEntry::LockerMgr().GetLockerNum();
  flow.ticket = gates.GetTicketPrice();
  // Of() finds a sport by its number, so the opened sports must come in number order without gaps.
  for (const SportEnum sport : GameEntry::SettingMgr().SportGroup.m_OpenedSports) {
    const int places = GameEntry::SettingMgr().GetSportSetting(sport)->m_SportNum;
    // The time is worked back from the volume: 4 places that serve 8 a minute take 30 seconds
    // each.
    flow.sports.push_back(
        {places, kMinute * places / sports.GetCustomerMinuteVolume(sport), sports.GetOneProfit(sport)});
  }
  return flow;
}

// The handover is added to each customer's time: a volume of 20 means 3 seconds, with 2 more makes
// 5, and so 12 a minute.
double VenueFlow::GateRate(double volume) { return kMinute / (kMinute / volume + kGateHandover); }

double VenueFlow::Income() const {
  const std::vector<double> capacities = Capacities(*this);
  // One rate of customers feeds all sports, so a narrow gate or too few lockers lower the income
  // of every sport, and improving a sport gains little until they are widened.
  const double customers = SoftMin(SoftMin(arrivals, gates), CustomersThatLockersHold(*this, capacities));
  double income = customers * ticket;
  for (std::size_t index = 0; index < sports.size(); ++index)
    income += SoftMin(customers, capacities[index]) * sports[index].pay;
  return income;
}

}  // namespace fh
