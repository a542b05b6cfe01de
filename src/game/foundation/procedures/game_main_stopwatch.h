// Times the steps of start-up for the log. It is never reset, so each line gives the total so far.
#pragma once

#include <string_view>

namespace fh::GameMainStopwatch {

void Start();
void Stop(std::string_view label);

}  // namespace fh::GameMainStopwatch
