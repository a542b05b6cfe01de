// Which templates to build while play goes on, before they are first shown, so that showing one never builds
// it inside a frame.
#pragma once

#include <string>
#include <vector>

#include "game/sports/sport_enum.h"

namespace fh::PreparedTemplates {

// What play may show soon, the soonest first: the people and effects, the players, shows and balls of the
// built sports, the vehicles, the forms, and the sport that is to be built next. The venue's buildings are
// left out: those that it has are there already, and a next stage or tier comes only now and then.
std::vector<std::string> ForPlay();
// What the sport shows once it is built: its first stage, and all that is played there.
std::vector<std::string> ForSport(SportEnum sport);

}  // namespace fh::PreparedTemplates
