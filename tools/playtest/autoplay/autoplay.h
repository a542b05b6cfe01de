// A player who never takes a break, takes no video and no offer, and buys what pays back soonest. It reads
// the game freely, but changes it only by taps, drags and the back key.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "playtest/driver.h"

namespace fh {

// Times are seconds, and a moment is the count of seconds that the saved game has been played.
struct AutoplayReport {
  // In order: each sport's first building ("Basketball"), and each rebirth by its level ("Rebirth2").
  std::vector<std::pair<std::string, double>> milestones;
  // From one purchase for gold to the next: in all, and before the first rebirth.
  double longestWait = 0;
  double longestFirstWait = 0;
  int mostPeople = 0;
  // For how long "lockers" or "gates" had a line, or else "marketing" left the newest sport without one.
  std::map<std::string, double> heldBack;
};

// Throws a PlaytestError when for minutes it cannot do what it means to. Given a milestone, it stops as soon
// as that is reached.
AutoplayReport RunAutoplay(Driver& driver, double seconds, std::string_view until = {});

}  // namespace fh
