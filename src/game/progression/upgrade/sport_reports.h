// The analytics and attribution events of growing a sport. Each is sent after the change that it tells of.
#pragma once

#include <string>

#include "game/sports/sport_enum.h"

namespace fh::SportReports {

// `previous` is the sport that was built before it.
void Built(SportEnum sport, SportEnum previous);
// Only a level that begins a stage, or is a milestone, sends anything.
void Level(SportEnum sport);
void Coach(SportEnum sport, const std::string& position, int coach_level, int diamonds);
void FormClosed(SportEnum sport);

}  // namespace fh::SportReports
