// A player who never takes a break, takes no offer, and buys what pays back soonest; asked to, it also takes
// every windfall that the main screen offers for a video, else it declines them all. It reads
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
  // The videos taken, by the form that offered them.
  std::map<std::string, int> videos;
  // Each main task as it was claimed: its Id, the moment, and the gold per minute that the venue's flow of
  // customers brought in then.
  struct Claim {
    int task = 0;
    double second = 0;
    double income = 0;
  };
  std::vector<Claim> claims;
  // Each payout of gold that a windfall made: the form that paid it ("InvestorPanel", "Turntable",
  // "Spectator", "MatchReward", and "SpectatorTap" for a tap on a cheering spectator), the moment, the gold,
  // the venue's income then as in `claims`, and the price of what the main road buys next that is new to the
  // player, a sport or the rebirth, or 0 after the last rebirth.
  struct Windfall {
    std::string form;
    double second = 0;
    double gold = 0;
    double income = 0;
    double nextPrice = 0;
  };
  std::vector<Windfall> windfalls;
  // For how long a player saw the venue held back, in stretches of play at one rebirth level: "lockers" or
  // "gates" when their line was full and turned newcomers away, or else "marketing" when a built sport stood
  // idle, with nobody playing or waiting.
  struct Stretch {
    double seconds = 0;
    std::map<std::string, double> heldBack;
  };
  // By rebirth level, each from the moment it was reached or autoplay began, in stretches of kStretchSeconds.
  std::map<int, std::vector<Stretch>> stretches;
  static constexpr double kStretchSeconds = 3 * 60 * 60;
};

// By form: how many windfalls paid, the fewest and the most minutes of the income then that one paid, and the
// largest share of the next price.
struct WindfallSummary {
  int count = 0;
  double fewestMinutes = 0;
  double mostMinutes = 0;
  double largestShare = 0;
};
std::map<std::string, WindfallSummary> SummarizeWindfalls(
    const std::vector<AutoplayReport::Windfall>& windfalls);

// Throws a PlaytestError when for minutes it cannot do what it means to. Given a milestone, it stops as soon
// as that is reached.
AutoplayReport RunAutoplay(Driver& driver, double seconds, std::string_view until = {},
                           bool takes_videos = false);

}  // namespace fh
