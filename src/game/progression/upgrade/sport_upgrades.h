// All that can be bought for one sport, and the rules for it. A purchase pays, changes the saved game, shows
// the result in the venue and tells the main task; one that its offer does not allow gives false and changes
// nothing.
#pragma once

#include "game/progression/upgrade/offer.h"
#include "game/sports/sport_enum.h"

namespace fh {

struct CoachSetting;
struct DRSportStage;
struct SportBaseSetting;

// Guests a minute: those who arrive at the venue, and those whom one sport's places could serve. Every guest
// plays each sport once, so a sport that could serve more than arrive waits for guests, not for upgrades.
struct GuestFlow {
  float arriving = 0;
  float servable = 0;

  bool AreGuestsTheLimit() const { return arriving < servable; }
};

class SportUpgrades {
 public:
  explicit SportUpgrades(SportEnum sport) : sport_(sport) {}

  SportEnum Sport() const { return sport_; }
  SportBaseSetting& Setting() const;
  CoachSetting& Coaches() const;
  double MinuteProfit() const;
  GuestFlow Guests() const;
  // The level, as far as the stages reach.
  int ShownLevel() const;
  // The level at which this rebirth level offers the next; 0 without a row.
  int LevelLimit() const;
  // The level that the next place still waits for; 0 when it waits for none.
  int LevelForNextPlace() const;
  // The stage that begins at exactly the current level, if one does and the sport is built.
  const DRSportStage* NewStage() const;

  Offer Level() const;
  Offer Place() const;
  Offer TimeLevel() const;
  Offer ProfitCoach() const;
  Offer TimeCoach() const;
  // Whether or not he has been hired.
  int TimeCoachPrice() const;

  // Sends no analytics: the developer panel's levels must not count. See SportReports::Level().
  bool BuyLevel() const;
  // Touch input is off until the new place stands.
  bool BuyPlace() const;
  bool BuyTimeLevel() const;
  bool BuyProfitCoach() const;
  bool BuyTimeCoach() const;

 private:
  bool Invest(const Offer& offer) const;
  bool Hire(const Offer& offer, int& coach_level, const std::string& position) const;
  void CelebrateLevel() const;

  SportEnum sport_;
};

}  // namespace fh
