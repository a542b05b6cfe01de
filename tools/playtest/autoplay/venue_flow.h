// The venue as a steady flow of customers who each play every sport once. It is the player's rule of thumb
// for what a purchase is worth: change a figure in a copy, and compare the incomes.
#pragma once

#include <vector>

#include "game/sports/sport_enum.h"

namespace fh {

struct VenueFlow {
  struct Sport {
    int places = 0;
    // From one player's start at a place to the next one's, without the walks.
    double seconds = 0;
    double pay = 0;
  };

  // As the saved game stands.
  static VenueFlow Current();
  // Customers per minute through one gate that shows this volume.
  static double GateRate(double volume);

  Sport& Of(SportEnum sport) { return sports[SportNumber(sport) - 1]; }
  // Gold per minute.
  double Income() const;

  // Both in customers per minute.
  double arrivals = 0;
  double gates = 0;
  int lockers = 0;
  double ticket = 0;
  // Those that are built, by number.
  std::vector<Sport> sports;
};

}  // namespace fh
