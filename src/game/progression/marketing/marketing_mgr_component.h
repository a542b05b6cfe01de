// Marketing decides how many customers arrive: by a level that lasts until the next rebirth, and by one timed
// activity at a time, which runs on the device's clock, also while the game is closed.
#pragma once

#include "framework/framework_component.h"

namespace fh {

enum class MarketingEnum;

class MarketingMgrComponent : public FrameworkComponent {
 public:
  struct ActivityTime {
    double left = 0;
    double total = 0;
  };

  // Customers per minute, with every bonus.
  float GetCustomerMinuteBronSpeedVolume();
  // More of them come in a minute than the built sports have places.
  bool FillsAllPlaces();

  int GetMaxLv() const;
  // 0 when there is no further level.
  double GetUpgradePrice() const;
  // Pays for the next level and reports it to the main task. False, and nothing changes, when it cannot.
  bool BuyLevel();

  // The running activity; one whose time is up is cleared first.
  MarketingEnum GetActivityEnum();
  // Percent more customers; 0 for None.
  int GetMarketingEffect(MarketingEnum activity) const;
  int GetMarketingEffect() { return GetMarketingEffect(GetActivityEnum()); }
  double GetActivitySeconds(MarketingEnum activity) const;
  // In seconds; both 0 without an activity.
  ActivityTime GetActivityLeftSecond() const;
  double GetActivityOpenPrice(MarketingEnum activity) const;
  // Pays for an activity and starts it. False, and nothing changes, while one runs or gold is short.
  bool BuyActivity(MarketingEnum activity);
  void SetActivity(MarketingEnum activity);
};

}  // namespace fh
